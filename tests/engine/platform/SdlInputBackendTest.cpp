/*
 * Checks the mapping from SDL keycodes to the engine's keys.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/platform/SdlInputBackend.h"

namespace engine {
namespace {

TEST(SdlInputBackendTest, WindowKeysMapOntoTheGamesKeys) {
    // Keypad digits must land on the same keys as the digit row, and keypad Enter on Return. Left
    // Shift has no counterpart and must give nullopt.
    const std::pair<SDL_Keycode, std::optional<Key>> cases[] = {
        {SDLK_SPACE, Key::Space}, {SDLK_e, Key::E},       {SDLK_a, Key::A},        {SDLK_z, Key::Z},
        {SDLK_1, Key::Alpha1},    {SDLK_0, Key::Alpha0},  {SDLK_KP_1, Key::Alpha1}, {SDLK_KP_0, Key::Alpha0},
        {SDLK_F5, Key::F5},       {SDLK_F12, Key::F12},   {SDLK_ESCAPE, Key::Escape}, {SDLK_KP_ENTER, Key::Return},
        {SDLK_LEFT, Key::Left},   {SDLK_LSHIFT, std::nullopt},
    };
    for (const auto& [keycode, key] : cases) {
        EXPECT_EQ(SdlInputBackend::KeyFromKeycode(keycode), key) << SDL_GetKeyName(keycode);
    }
}

}  // namespace
}  // namespace engine
