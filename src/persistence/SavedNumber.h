#pragma once

#include <cstdint>
#include <string_view>

namespace Tarnwick {

// Arithmetic on the counters a save holds. A tampered (or very long-lived) save can hold values at
// the edge of the 32-bit range, and a sum that wrapped would save a negative level or coin count
// that strands the player. These stop at the edge instead, and warn the first time each counter
// (named by `what`, "levelIndex") does; a sum inside the range is the plain sum.
class SavedNumber {
public:
    SavedNumber() = delete;

    static std::int32_t Add(std::int32_t value, std::int64_t amount, std::string_view what);
    // A computed amount (a reward from real-valued factors) as an integer: truncated toward zero,
    // and held at the range's edge when it lies beyond it; not a number gives 0.
    static std::int32_t FromReal(double value, std::string_view what);
};

}  // namespace Tarnwick
