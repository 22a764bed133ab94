/*
 * Checks what happens when an exception escapes the code that FrameGuard runs for a frame. The
 * guard takes the frame as a callable and returns true when it completes; on an exception it logs
 * where it came from and returns false, which ends the caller's loop. With a store given, it also
 * flushes the save and logs that.
 */
#include "app/FrameGuard.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/platform/CapturingLogSink.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace app {
namespace {

class ThrowingScript : public engine::Component {
public:
    int throwOnFrame = 3;

protected:
    void Update() override {
        // Counts from 1 and compares for equality, so with the default of 3 the first two updates
        // pass and the third throws.
        if (++_frames == throwOnFrame) {
            throw std::runtime_error("the panel lost its canvas");
        }
    }

private:
    int _frames = 0;
};

// A component whose Update throws on the third frame: the guard names the frame and the step, and
// what the game wrote before (not yet flushed) is in the file afterwards.
TEST(FrameGuardTest, AnEscapedExceptionIsReportedAndTheSaveFlushed) {
    zm::test::TempDir dir;
    engine::KeyValueStore storage;
    ASSERT_TRUE(storage.Open(dir.Path() / "save.db").ok);
    engine::Engine engine;
    engine.Scenes().CreateScene("Level", 1).CreateNode("Panel").AddComponent<ThrowingScript>();
    engine::CapturingLogSink log;
    FrameGuard guard(engine, log, &storage);

    storage.SetInt("coins", 120);
    int framesRun = 0;
    // The limit of 10 ends the loop even if the guard kept returning true. The failing frame is
    // not counted, so a throw in frame 3 leaves framesRun at 2.
    while (framesRun < 10 && guard.Run([&] { engine.RunFrame(0.1f); })) {
        ++framesRun;
    }

    EXPECT_EQ(framesRun, 2);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "[GameApp] An exception escaped frame 3 (update): the panel lost its canvas",
                               "[GameApp] The save was flushed; the game stops."}));
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 2u);
    // A second store on the same file, opened while the first is still open, sees what reached the
    // file and not what the first holds in memory.
    engine::KeyValueStore reader;
    ASSERT_TRUE(reader.Open(dir.Path() / "save.db").ok);
    EXPECT_EQ(reader.GetInt("coins"), 120);
}

TEST(FrameGuardTest, WhatThrowsAfterTheFrameIsNamedSo) {
    engine::Engine engine;
    engine::CapturingLogSink log;
    FrameGuard guard(engine, log, nullptr);
    EXPECT_TRUE(guard.Run([&] { engine.RunFrame(0.1f); }));
    EXPECT_FALSE(guard.Run([&] {
        engine.RunFrame(0.1f);
        // An int is not a std::exception and has no message, hence the "unknown type" text.
        // RunFrame has already finished by then, so the report says "after the frame", and without
        // a store there is no line about a flush.
        throw 7;
    }));
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{
                  "[GameApp] An exception escaped frame 2 (after the frame): an exception of unknown type"}));
}

}  // namespace
}  // namespace app
