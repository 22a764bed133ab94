/*
 * Checks when delayed calls run, in which order, and what happens when they are killed, changed or
 * dropped. A test queues calls, advances a hand-driven clock and executes the engine, then reads
 * the log its actions wrote. Expired calls run from the newest to the oldest, and a call queued by
 * a running action waits for the following frame. The engine's state is static, so every test
 * begins and ends with a reset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "framework/core/LoomDelayed.h"
#include "framework/core/LoomEngine.h"

namespace Loom {
namespace {

using Core::LoomEngine;

// Frames are counted from 1 in these tests, so 0 cannot be mistaken for a real frame.
constexpr int kNever = 0;

// Drives the engine by hand: each frame advances the clock, then runs the engine's per-frame step.
class LoomDelayedTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoomEngine::Reset();
        LoomEngine::SetTime(&_time);
    }
    // Pending actions may hold a pointer to this fixture, so they are dropped before it is
    // destroyed.
    void TearDown() override { LoomEngine::Reset(); }

    // The clock moves first so that the engine's step sees this frame's time. An eighth of a
    // second is exact in binary, so the sums in these tests carry no rounding error.
    void Frame(float seconds = 0.125f) {
        _time.BeginFrame(seconds);
        LoomEngine::Execute();
    }

    // The action owns its text but writes to the fixture's log, so it must not outlive the
    // fixture.
    DelayedCall::Action Record(std::string text) {
        return [this, text = std::move(text)] { _log.push_back(text); };
    }

    engine::Time _time;
    std::vector<std::string> _log;
};

TEST_F(LoomDelayedTest, ZeroDelayRunsAtTheNextFrameAndOnlyOnce) {
    std::shared_ptr<DelayedCall> call = LoomDelayed::Call(0.0f, Record("ran"));
    EXPECT_TRUE(_log.empty()) << "an action must never run inside Call";
    EXPECT_FALSE(call->IsFinished());

    Frame();
    Frame();

    EXPECT_EQ(_log, std::vector<std::string>{"ran"});
    EXPECT_TRUE(call->IsFinished());
}

TEST_F(LoomDelayedTest, CallsExpiringInTheSameFrameRunNewestFirstAndTheRestKeepWaiting) {
    LoomDelayed::Call(0.25f, Record("oldest"));
    LoomDelayed::Call(1.0f, Record("later"));
    LoomDelayed::Call(0.125f, Record("middle"));
    LoomDelayed::Call(0.0f, Record("newest"));

    // Delays of 0, 0.125 and 0.25 have all run out after this one frame. The order follows the
    // queueing, newest first, and not the length of the delay.
    Frame(0.25f);
    EXPECT_EQ(_log, (std::vector<std::string>{"newest", "middle", "oldest"}));

    _log.clear();
    // "later" has 0.75 s left, which is three frames of 0.25 s.
    for (int frame = 0; frame < 3; ++frame) {
        Frame(0.25f);
    }
    EXPECT_EQ(_log, std::vector<std::string>{"later"});
}

struct ClockCase {
    const char* name;
    float timeScale;
    bool unscaled;
    int expectedFrame;  // with 1-second delay and 1/8-second frames; kNever for never
};

TEST_F(LoomDelayedTest, CountsScaledOrUnscaledTimeAsAsked) {
    const ClockCase cases[] = {
        {"scaled at normal speed", 1.0f, false, 8},
        {"scaled at triple speed ends after 3/8 s of real time", 3.0f, false, 3},
        {"scaled at time scale 0 never ends", 0.0f, false, kNever},
        {"unscaled at triple speed", 3.0f, true, 8},
        {"unscaled at time scale 0", 0.0f, true, 8},
    };
    for (const ClockCase& clock : cases) {
        SCOPED_TRACE(clock.name);
        LoomEngine::Reset();
        engine::Time time;
        time.SetTimeScale(clock.timeScale);
        LoomEngine::SetTime(&time);
        // Both variables are captured by reference, and frame is declared outside the loop so that
        // the action reads the number of the frame it runs in.
        int ranAt = kNever;
        int frame = 0;
        LoomDelayed::Call(1.0f, [&] { ranAt = frame; })->SetUpdate(clock.unscaled);

        // A hundred frames are 12.5 s, far beyond the 1 s delay, so a call still waiting at the
        // end is really standing still. At triple speed each frame counts 0.375 s: two give 0.75,
        // three give 1.125.
        for (frame = 1; frame <= 100; ++frame) {
            time.BeginFrame(0.125f);
            LoomEngine::Execute();
        }

        EXPECT_EQ(ranAt, clock.expectedFrame);
    }
}

TEST_F(LoomDelayedTest, CallAddedFromAnActionIsFirstCountedOnTheNextFrame) {
    struct Case {
        float innerDelay;
        int expectedFrame;
    };
    // The outer action runs in frame 1. An inner delay of 0 ends in frame 2; one of 0.25 counts
    // 0.125 in frame 2 and ends in frame 3. Counting from frame 1 would end it a frame too early.
    for (const Case& inner : {Case{0.0f, 2}, Case{0.25f, 3}}) {
        SCOPED_TRACE(inner.innerDelay);
        LoomEngine::Reset();
        LoomEngine::SetTime(&_time);
        int frame = 1;
        int ranAt = kNever;
        LoomDelayed::Call(0.0f, [&] { LoomDelayed::Call(inner.innerDelay, [&] { ranAt = frame; }); });

        for (; frame <= 4; ++frame) {
            Frame(0.125f);
        }

        EXPECT_EQ(ranAt, inner.expectedFrame);
    }
}

TEST_F(LoomDelayedTest, KillCancelsAPendingCallAndIsHarmlessOtherwise) {
    std::shared_ptr<DelayedCall> killed = LoomDelayed::Call(0.0f, Record("killed"));
    std::shared_ptr<DelayedCall> ran = LoomDelayed::Call(0.0f, Record("ran"));
    killed->Kill();
    killed->Kill();

    Frame();
    // By now the call has run, so this covers killing a finished call, as the doubled Kill above
    // covers a killed one.
    ran->Kill();
    Frame();

    EXPECT_EQ(_log, std::vector<std::string>{"ran"});
    EXPECT_TRUE(killed->IsFinished());
}

TEST_F(LoomDelayedTest, KillFromAnActionStopsACallThatWouldRunLaterInTheSameFrame) {
    std::shared_ptr<DelayedCall> victim = LoomDelayed::Call(0.0f, Record("victim"));
    // Declared before the call is made so that the action can capture it by reference. It is set
    // in time because no action runs inside Call.
    std::shared_ptr<DelayedCall> self;
    // Queued after the victim and therefore run before it in the same frame.
    self = LoomDelayed::Call(0.0f, [&] {
        _log.push_back("killer");
        victim->Kill();
        self->Kill();
    });

    Frame();
    Frame();

    EXPECT_EQ(_log, std::vector<std::string>{"killer"});
}

TEST_F(LoomDelayedTest, CallKilledInTheFrameItWasQueuedNeverJoins) {
    std::shared_ptr<DelayedCall> queued;
    LoomDelayed::Call(0.0f, [&] {
        queued = LoomDelayed::Call(0.0f, Record("queued"));
        // The engine is still working through its calls here, so the new call is killed before it
        // has joined them.
        queued->Kill();
    });

    Frame();
    Frame();

    EXPECT_TRUE(_log.empty());
}

TEST_F(LoomDelayedTest, SetProcessReplacesTheAction) {
    std::shared_ptr<DelayedCall> call = LoomDelayed::Call(0.0f, Record("old"));
    call->SetProcess(Record("new"));

    Frame();
    // A finished call does not come back to life with a new action, hence no "after finishing" in
    // the log.
    call->SetProcess(Record("after finishing"));
    Frame();

    EXPECT_EQ(_log, std::vector<std::string>{"new"});
}

TEST_F(LoomDelayedTest, BoundArgumentsAreCopiedWhenTheCallIsMade) {
    std::string text = "one";
    LoomDelayed::Call(
        0.0f, [this](const std::string& a) { _log.push_back(a); }, text);
    LoomDelayed::Call(
        0.0f, [this](int a, int b) { _log.push_back(std::to_string(a + b)); }, 1, 2);
    LoomDelayed::Call(
        0.0f, [this](int a, int b, char c) { _log.push_back(std::to_string(a * b) + c); }, 2, 3, '!');
    LoomDelayed::Call(
        0.0f, [this](int a, int b, int c, int d) { _log.push_back(std::to_string(a + b + c + d)); }, 1, 2, 3,
        4);
    // Changes the original after it was bound; the log still has to say "one".
    text = "changed";

    Frame();

    // Newest first again: 1+2+3+4 is 10, 2*3 with the character is "6!", 1+2 is 3, then the text.
    EXPECT_EQ(_log, (std::vector<std::string>{"10", "6!", "3", "one"}));
}

TEST_F(LoomDelayedTest, LevelLoadsAndUnloadsLeavePendingCallsAlone) {
    LoomDelayed::Call(0.25f, Record("ran"));
    Frame();

    // Half of the 0.25 s has passed. If the load or unload dropped the call or restarted its
    // count, the second frame would not run it.
    LoomEngine::Cleanup();
    LoomEngine::Initialize();
    Frame();

    EXPECT_EQ(_log, std::vector<std::string>{"ran"});
}

TEST_F(LoomDelayedTest, ResetDropsPendingCallsAndTheNextCallStartsAfresh) {
    std::shared_ptr<DelayedCall> dropped = LoomDelayed::Call(0.0f, Record("dropped"));
    LoomEngine::Reset();
    LoomEngine::SetTime(&_time);
    // The test still holds the handle, so killing it after the reset must not disturb the calls
    // made later.
    dropped->Kill();

    LoomDelayed::Call(0.0f, Record("fresh"));
    Frame();

    EXPECT_EQ(_log, std::vector<std::string>{"fresh"});
    // The reset also removed the system that runs delayed calls; the new call brought exactly one
    // back.
    EXPECT_EQ(LoomEngine::Scenario().SystemCount(), 1u);
}

TEST_F(LoomDelayedTest, WithoutAClockOnlyZeroDelaysEnd) {
    LoomEngine::SetTime(nullptr);
    LoomDelayed::Call(0.0f, Record("zero"));
    LoomDelayed::Call(0.125f, Record("positive"));

    // Runs the engine directly, since there is no clock to advance. A positive delay makes no
    // progress without one, while a zero delay has nothing to wait for.
    LoomEngine::Execute();
    LoomEngine::Execute();

    EXPECT_EQ(_log, std::vector<std::string>{"zero"});
}

}  // namespace
}  // namespace Loom
