#pragma once

#include <cstdint>
#include <string>

namespace Tarnwick {

// Coin counts and prices as every counter shows them: up to 999 in plain digits, beyond that cut
// (never rounded) to one decimal of thousands, millions, ... with a suffix ("1.2k", "0.9M").
class IntExtension {
public:
    IntExtension() = delete;

    // With the decimal separator of the user's locale.
    static std::string Round(std::int32_t value);
    static std::string Round(std::int32_t value, char decimalSeparator);

    // The separator of the user's numeric locale, read from the environment on first use; "." when
    // the environment names no locale the system knows.
    static char DecimalSeparator();
    // A value with at most two decimals and no trailing zeros ("12.5", "20", "16.67"), with the
    // given separator: the popup's damage and speed.
    static std::string General(float value, char decimalSeparator);
};

}  // namespace Tarnwick
