/*
 * Translates keys to names and back through one table indexed by the enum's value. The table must
 * list its names in the exact order of Key, since a shifted entry would misname the keys after it
 * in both directions.
 */
#include "engine/input/Key.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

// clang-format off
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kNames = {
    "space", "return", "escape", "tab", "backspace", "left", "right", "up", "down",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
};
// clang-format on

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values other than EOF, which a plain char can hold.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string_view KeyName(Key key) {
    auto index = static_cast<std::size_t>(key);
    // Key::Count and values beyond the table end up as "unknown".
    return index < kNames.size() ? kNames[index] : std::string_view("unknown");
}

std::optional<Key> KeyFromName(std::string_view name) {
    // An extra spelling for reading only: KeyName still answers "return".
    if (EqualsIgnoringCase(name, "enter")) {
        return Key::Return;
    }
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (EqualsIgnoringCase(name, kNames[i])) {
            return static_cast<Key>(i);
        }
    }
    return std::nullopt;
}

}  // namespace engine
