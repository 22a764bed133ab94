/*
 * Drives coroutine routines through the engine's frame loop and checks when they resume, finish or
 * stop. The coroutines above the fixture write their progress into variables owned by the test, so
 * each step can be read from outside. A test hands one to the host's StartRoutine, then steps time
 * with Frames, 0.1 seconds per call to RunFrame. Because the routines hold references to those
 * variables, a variable has to outlive the routine that writes to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr float kFrame = 0.1f;

class Host : public Component {};

Routine Count(int& counter, int times) {
    for (int i = 0; i < times; ++i) {
        ++counter;
        co_await WaitFrame{};
    }
    // Runs after the last wait, so a full run ends at times + 1 and tells a finished routine from
    // one still waiting.
    ++counter;
}

Routine WaitThenMark(bool& done, float seconds, bool realTime) {
    if (realTime) {
        co_await WaitRealSeconds{seconds};
    } else {
        co_await WaitSeconds{seconds};
    }
    done = true;
}

Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner start");
    co_await WaitFrame{};
    log.push_back("inner end");
}

Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer start");
    co_await Inner(log);
    log.push_back("outer end");
}

class RoutineTest : public ::testing::Test {
protected:
    Engine engine;
    // Initialised in declaration order: scene needs engine, node needs scene and host needs node.
    Scene& scene = engine.Scenes().CreateScene("Scene", 0);
    Node& node = scene.CreateNode("Host");
    Host& host = node.AddComponent<Host>();

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.RunFrame(kFrame);
        }
    }
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceThenOneStepPerFrame) {
    int counter = 0;
    host.StartRoutine(Count(counter, 3));
    EXPECT_EQ(counter, 1);
    Frames(1);
    EXPECT_EQ(counter, 2);
    // Two of these five frames do work: the first raises counter to 3, the second leaves the loop
    // and makes it 4. The rest show that a finished routine is not resumed.
    Frames(5);
    EXPECT_EQ(counter, 4);
    EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, WaitsCountGameOrRealTime) {
    struct Case {
        const char* name;
        float timeScale;
        bool realTime;
        int framesUntilDone;  // -1: never within the test
    };
    // At 0.1 seconds a frame, 0.5 seconds take five frames. At scale 2 each frame counts 0.2, so
    // the wait ends on the third, at 0.6.
    const Case cases[] = {
        {"game time at scale 1", 1.0f, false, 5},
        {"game time at scale 2", 2.0f, false, 3},
        {"game time held by scale 0", 0.0f, false, -1},
        {"real time ignores scale 0", 0.0f, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.GetTime().SetTimeScale(c.timeScale);
        bool done = false;
        host.StartRoutine(WaitThenMark(done, 0.5f, c.realTime));
        int frames = 0;
        while (!done && frames < 50) {
            Frames(1);
            ++frames;
        }
        EXPECT_EQ(done ? frames : -1, c.framesUntilDone);
        // The scale 0 case is still waiting here and refers to this iteration's done, so it must
        // end before that variable does.
        host.StopAllRoutines();
    }
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrame) {
    bool flag = false;
    bool done = false;
    // The flags are parameters because the closure is a temporary that dies after this statement:
    // captures would dangle once the routine resumed, while parameters live in the coroutine
    // frame.
    host.StartRoutine([](bool& f, bool& d) -> Routine {
        co_await WaitUntil{[&f] { return f; }};
        d = true;
    }(flag, done));
    Frames(3);
    EXPECT_FALSE(done);
    flag = true;
    Frames(1);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEndFirst) {
    std::vector<std::string> log;
    host.StartRoutine(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    // One frame finishes the inner routine and carries on with the outer one, with no extra frame
    // between them.
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(RoutineTest, StopsWithItsHost) {
    struct Case {
        const char* name;
        void (*end)(Node&, Host&, RoutineHandle&);
    };
    const Case cases[] = {
        {"host destroyed", [](Node&, Host& h, RoutineHandle&) { h.Destroy(); }},
        {"node deactivated", [](Node& n, Host&, RoutineHandle&) { n.SetActive(false); }},
        {"handle stopped", [](Node&, Host&, RoutineHandle& r) { r.Stop(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node& owner = scene.CreateNode(c.name);
        Host& owned = owner.AddComponent<Host>();
        int counter = 0;
        // A hundred waits cannot run out in three frames, so a stopped routine here was ended by
        // the case's action.
        RoutineHandle routine = owned.StartRoutine(Count(counter, 100));
        EXPECT_TRUE(routine.IsRunning());
        c.end(owner, owned, routine);
        Frames(3);
        EXPECT_EQ(counter, 1);
        EXPECT_FALSE(routine.IsRunning());
    }
}

TEST_F(RoutineTest, AnInactiveHostStartsNothing) {
    node.SetActive(false);
    int counter = 0;
    RoutineHandle routine = host.StartRoutine(Count(counter, 3));
    // Not even the part before the first wait has run, unlike on an active host.
    EXPECT_EQ(counter, 0);
    EXPECT_FALSE(routine.IsRunning());
}

}  // namespace
}  // namespace engine
