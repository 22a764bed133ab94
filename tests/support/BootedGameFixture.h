#pragma once

#include <memory>
#include <string_view>

#include "core/Game.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/RuntimeContent.h"
#include "engine/storage/KeyValueStore.h"
#include "support/GameTestFixture.h"
#include "support/TempDir.h"

namespace zm::test {

// A game booted in process over the shipped boot scene and levels, with its own save file.
class BootedGameFixture : public GameTestFixture {
protected:
    static constexpr int kEnoughFrames = 600;

    void SetUp() override;
    void TearDown() override;

    // The boot scene as the program has it: the Game wakes up and starts in the frame it arrives.
    Tarnwick::Game& Boot();
    // Runs frames until the condition holds, at most kEnoughFrames (or `frames`).
    bool RunUntil(std::string_view condition, int frames = kEnoughFrames);

    TempDir dir;
    engine::KeyValueStore storage;
    std::unique_ptr<engine::RuntimeContent> runtime;
    // On the null device, as a headless run has it; the game's sound facade is bound to it.
    std::unique_ptr<engine::AudioSystem> audio;
};

}  // namespace zm::test
