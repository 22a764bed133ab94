#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Keyboard keys the game and the developer tools read. Names are lower case, as scripts write them.
// clang-format off
enum class Key {
    Space,
    Return,
    Escape,
    Tab,
    Backspace,
    Left,
    Right,
    Up,
    Down,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};
// clang-format on

std::string_view KeyName(Key key);
// "space", "1", "e", "f5", "escape", ... (case-insensitive).
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
