/*
 * Does counter arithmetic in a wider type and brings the result back to 32 bits, holding it at the
 * nearer edge when it does not fit. Both public methods report through Held, which warns once per
 * counter name.
 */
#include "persistence/SavedNumber.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "framework/log/A.h"

namespace Tarnwick {

namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

// Once per counter and run: a saturated counter stays saturated, and would say so at every save.
void WarnOnce(std::string_view what, std::int32_t heldAt) {
    static std::set<std::string, std::less<>> warned;
    if (warned.contains(what)) {
        return;
    }
    warned.emplace(what);
    Loom::A::Warning(fmt::format("\"{}\" reached the end of its range; it stays at {}.", what, heldAt),
                     "[SavedNumber]");
}

std::int32_t Held(std::int64_t value, std::string_view what) {
    if (value > kMax || value < kMin) {
        const auto edge = static_cast<std::int32_t>(value > kMax ? kMax : kMin);
        WarnOnce(what, edge);
        return edge;
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

// Adding 100 to 2147483640 gives 2147483740 in 64 bits, which is held at 2147483647. Limiting the
// amount to the full 32-bit span does not change the returned value, since that span already
// reaches from one edge to the other.
std::int32_t SavedNumber::Add(std::int32_t value, std::int64_t amount, std::string_view what) {
    // Both fit 32 bits in practice; an amount beyond them still cannot overflow 64.
    const std::int64_t clampedAmount = amount > kMax - kMin ? kMax - kMin : (amount < kMin - kMax ? kMin - kMax : amount);
    return Held(static_cast<std::int64_t>(value) + clampedAmount, what);
}

std::int32_t SavedNumber::FromReal(double value, std::string_view what) {
    // Tested first, because every range comparison with NaN is false and the cast below would be
    // undefined.
    if (std::isnan(value)) {
        return 0;
    }
    const double truncated = std::trunc(value);
    if (truncated > static_cast<double>(kMax) || truncated < static_cast<double>(kMin)) {
        // Passes a value one past the edge instead of casting the real number, which may not fit
        // 64 bits either, as with infinity.
        return Held(truncated > 0 ? kMax + 1 : kMin - 1, what);
    }
    return static_cast<std::int32_t>(truncated);
}

}  // namespace Tarnwick
