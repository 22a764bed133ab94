#pragma once

#include <cstdint>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "app/GameContent.h"
#include "engine/platform/CapturingLogSink.h"
#include "engine/platform/Random.h"
#include "engine/runtime/Engine.h"
#include "support/ScriptedPointer.h"

namespace zm::test {

// The base of in-process tests of the game: an engine driven by a scripted pointer, the shipped
// content, and the framework's process-wide state (the logger, the framework engine and its delayed
// calls, the injector) set up as the program sets it up and put back afterwards, so no test leaks
// into the next one. The shared random source is seeded, so a test sees the same draws every run.
class GameTestFixture : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr std::uint64_t kSeed = 7;

    // The shipped content, read and checked once per test program; a content error fails the test
    // that first asks for it.
    static app::GameContent& Content();

protected:
    void SetUp() override;
    void TearDown() override;

    // Scene loads read the shipped content, over the build list the program builds: the boot scene
    // and the levels of the level list.
    void UseShippedScenes();

    void Frames(int count);
    // A press, `frames` frames held, a release and one more frame.
    void Tap(glm::vec2 point, int frames = 1);
    // A press at `from`, a move to `to` spread over `frames` frames, and a release there.
    void Drag(glm::vec2 from, glm::vec2 to, int frames);

    // The logger writes here, with its settings as a fresh program has them.
    engine::CapturingLogSink log;
    engine::Engine engine;
    ScriptedPointer pointer;
    engine::Random& random = engine::Random::Shared();
};

}  // namespace zm::test
