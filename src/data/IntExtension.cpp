/*
 * Turns numbers into the short texts shown to players. Round leaves small values as plain digits
 * and cuts larger ones step by step, with Suffix naming the step it ended on, while General rounds
 * to two decimals. Both format with a point first and swap in the wanted separator last. The
 * suffix table and the environment's separator are each built once, on first use, and then kept.
 */
#include "data/IntExtension.h"

#include <array>
#include <cmath>
#include <locale>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace Tarnwick {

namespace {

constexpr int kSuffixCount = 57;

// "", k, M, B, T, q, Q, s, S, then ae..az and ba..bz.
std::string_view Suffix(int index) {
    // Nine fixed entries, 22 from ae to az and 26 from ba to bz fill exactly 57 places, so a
    // change to either loop must change kSuffixCount too.
    static const std::array<std::string, kSuffixCount> suffixes = [] {
        std::array<std::string, kSuffixCount> table{"", "k", "M", "B", "T", "q", "Q", "s", "S"};
        int next = 9;
        for (char second = 'e'; second <= 'z'; ++second) {
            table[next++] = std::string{'a', second};
        }
        for (char second = 'a'; second <= 'z'; ++second) {
            table[next++] = std::string{'b', second};
        }
        return table;
    }();
    return suffixes[index];
}

std::string WithSeparator(std::string text, char decimalSeparator) {
    for (char& character : text) {
        if (character == '.') {
            character = decimalSeparator;
        }
    }
    return text;
}

char SeparatorOfEnvironment() {
    try {
        const std::locale user("");
        return std::use_facet<std::numpunct<char>>(user).decimal_point();
    } catch (const std::runtime_error&) {
        return '.';
    }
}

}  // namespace

std::string IntExtension::Round(std::int32_t value) {
    return Round(value, DecimalSeparator());
}

std::string IntExtension::Round(std::int32_t value, char decimalSeparator) {
    if (value <= 999) {
        return fmt::format("{}", value);
    }
    // Single precision on purpose: the cut to one decimal happens in float steps, and the texts
    // players know ("899.9k", "2.1B") come out of exactly this arithmetic.
    auto shown = static_cast<float>(value);
    int suffix = 0;
    do {
        ++suffix;
        // Each pass divides by 1000 and drops what lies past one decimal: 950000 becomes 950.0,
        // still at least 900, so a second pass gives 0.9 and the text "0.9M".
        shown = std::floor(shown / 100.0f) / 10.0f;
    } while (suffix < kSuffixCount - 1 && shown >= 900.0f);
    const bool whole = shown == std::floor(shown);
    std::string digits = whole ? fmt::format("{:.0f}", shown) : WithSeparator(fmt::format("{:.1f}", shown), decimalSeparator);
    return digits.append(Suffix(suffix));
}

char IntExtension::DecimalSeparator() {
    static const char separator = SeparatorOfEnvironment();
    return separator;
}

std::string IntExtension::General(float value, char decimalSeparator) {
    std::string text = fmt::format("{:.2f}", value);
    // The point stops the stripping at the latest: "20.00" becomes "20." here and "20" below.
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return WithSeparator(std::move(text), decimalSeparator);
}

}  // namespace Tarnwick
