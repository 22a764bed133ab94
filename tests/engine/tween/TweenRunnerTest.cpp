/*
 * Checks tweens, which carry a value, colour or node scale from start to end over time. The first
 * fixture steps a bare TweenRunner by hand with exact amounts of time; the second runs whole
 * engine frames, where time scale, destruction, deactivation and scene unloading come in. A start
 * call returns a handle whose chained setters add delay, ease, target and callbacks before the
 * first step. The callbacks record into lists and counters, which shows both what was called and
 * that a stopped tween stays silent.
 */
#include "engine/tween/TweenRunner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

class TweenRunnerTest : public ::testing::Test {
protected:
    TweenRunner runner;
    Node host{"Host"};
    std::vector<float> values;
    int completions = 0;

    // Returns the handle so that a test can still chain a delay or an ease before the first
    // Advance.
    TweenHandle RecordedValue(float from, float to, float duration) {
        return runner.Value(host, from, to, duration, [this](float value) { values.push_back(value); })
            .OnComplete([this] { ++completions; });
    }
};

TEST_F(TweenRunnerTest, ValueFollowsGameTimeAfterItsDelayAndCompletesOnce) {
    RecordedValue(0, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear);

    runner.Advance(0.25f);
    EXPECT_TRUE(values.empty()) << "still in its delay";
    // The total is now 0.75 s, of which 0.5 is delay, so the tween is a quarter through and gives
    // 2.5: time left over from the delay counts in the same step. Totals of 1.25 and 1.75 then
    // give 7.5 and, past the end, 10.
    runner.Advance(0.5f);
    runner.Advance(0.5f);
    EXPECT_EQ(completions, 0);
    runner.Advance(0.5f);
    // A spare step after the end, to show that neither the value nor the completion is reported
    // again.
    runner.Advance(0.5f);

    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values[0], 2.5f, 1e-5f);
    EXPECT_NEAR(values[1], 7.5f, 1e-5f);
    EXPECT_EQ(values[2], 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(TweenRunnerTest, DefaultEaseIsOutQuadAndCompletionLandsExactlyOnTheEndValue) {
    RecordedValue(0, 1, 1);
    runner.Advance(0.5f);
    // OutQuad is 1 - (1 - t)², which at t = 0.5 gives 0.75.
    EXPECT_NEAR(values.back(), 0.75f, 1e-5f);

    // Awkward numbers and an overshooting ease: the last value is still exactly the end value.
    values.clear();
    RecordedValue(0.1f, 0.7f, 0.3f).SetEase(Ease::OutBack);
    // 31 steps of 0.01 s make 0.31 s, just past the duration of 0.3 s.
    for (int i = 0; i < 31; ++i) {
        runner.Advance(0.01f);
    }
    EXPECT_EQ(values.back(), 0.7f);
}

TEST_F(TweenRunnerTest, ACurveMapsTheProgressAndACancelledTweenNeverCompletes) {
    // The curve gives 0.2 at any progress, so halfway through the value is 2 where a linear ease
    // would give 5.
    TweenHandle curved = RecordedValue(0, 10, 1).SetEase(AnimationCurve::Constant(0, 1, 0.2f));
    runner.Advance(0.5f);
    EXPECT_NEAR(values.back(), 2.0f, 1e-5f);

    curved.Cancel();
    EXPECT_FALSE(curved.IsActive());
    runner.Advance(1.0f);
    // Cancelling leaves the last value standing; it does not jump to the end.
    EXPECT_EQ(values.size(), 1u);
    EXPECT_EQ(completions, 0);
    curved.SetDelay(1).OnComplete([] {}).Cancel();  // an ended tween's handle is inert
}

TEST_F(TweenRunnerTest, CancellingFromItsOwnUpdateStopsBeforeCompletion) {
    struct Case {
        const char* name;
        // The tween lasts 1 s and is advanced by 0.5 s, so update 2 is the one completion would
        // directly follow.
        int cancelOnUpdate;
        std::size_t expectedUpdates;
    };
    const Case cases[] = {{"first update", 1, 1}, {"the final update", 2, 2}};
    for (const Case& c : cases) {
        int updates = 0;
        // Declared first because the callback captures it by reference, and assigned before the
        // first Advance can run that callback.
        TweenHandle handle;
        handle = runner.Value(host, 0, 1, 1, nullptr)
                     .OnUpdate([&] {
                         if (++updates == c.cancelOnUpdate) {
                             handle.Cancel();
                         }
                     })
                     .OnComplete([&] { ++completions; });
        runner.Advance(0.5f);
        runner.Advance(0.5f);
        runner.Advance(0.5f);
        EXPECT_EQ(updates, static_cast<int>(c.expectedUpdates)) << c.name;
        EXPECT_EQ(completions, 0) << c.name;
    }
}

TEST_F(TweenRunnerTest, ATweenStartedFromACallbackBeginsWithTheNextAdvance) {
    std::vector<float> second;
    RecordedValue(0, 1, 0.5f).OnComplete([&] {
        // This runs while the runner is inside Advance, so the new tween joins during a step and
        // must not be moved by that same step.
        runner.Value(host, 0, 1, 1, [&](float value) { second.push_back(value); }).SetEase(Ease::Linear);
    });

    runner.Advance(0.5f);
    EXPECT_TRUE(second.empty());
    // Only the new tween counts; the completed one is already gone.
    EXPECT_EQ(runner.ActiveCount(), 1u);
    runner.Advance(0.25f);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NEAR(second[0], 0.25f, 1e-5f) << "its first step is the next frame's time, nothing more";
}

// A callback may use its host (a panel capturing `this`) or its target: once either is freed, the
// tween stops without calling anything.
TEST_F(TweenRunnerTest, ATweenWhoseHostOrTargetIsFreedStopsSilently) {
    // Each pass frees one object and keeps the other alive, so the host and the target are each
    // tested on their own.
    for (const bool freeHost : {true, false}) {
        auto panel = std::make_unique<Node>("Panel");
        auto target = std::make_unique<Object>();
        values.clear();
        runner.Value(*panel, 0, 1, 1, [this](float value) { values.push_back(value); })
            .OnComplete([this] { ++completions; })
            .SetTarget(Handle<Object>(target.get()));
        runner.Advance(0.25f);
        if (freeHost) {
            panel.reset();
        } else {
            target.reset();
        }
        // No cancel was called: the runner has to notice by itself that the object is gone.
        runner.Advance(0.25f);
        runner.Advance(1.0f);
        EXPECT_EQ(values.size(), 1u) << (freeHost ? "host" : "target");
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(runner.ActiveCount(), 0u);
    }
}

TEST_F(TweenRunnerTest, ColorTweenBlendsEveryChannel) {
    glm::vec4 color(0.0f);
    runner.Color(host, {1, 0, 0, 0}, {0, 1, 0.5f, 1}, 1, [&](const glm::vec4& c) { color = c; })
        .SetEase(Ease::Linear);
    runner.Advance(0.5f);
    // Measured as a distance to leave room for rounding halfway, while the end value below is
    // compared exactly.
    EXPECT_NEAR(glm::length(color - glm::vec4(0.5f, 0.5f, 0.25f, 0.5f)), 0.0f, 1e-5f);
    runner.Advance(0.5f);
    EXPECT_EQ(color, glm::vec4(0, 1, 0.5f, 1));
}

TEST_F(TweenRunnerTest, ScaleTweenStartsFromTheScaleAtItsBeginningAndStopsWithItsNode) {
    auto node = std::make_unique<Node>("Icon");
    runner.Scale(host, Handle<Node>(node.get()), glm::vec3(1.0f), 1).SetDelay(0.5f).SetEase(Ease::Linear);
    node->SetLocalScale(glm::vec3(3.0f));  // set after the start, before the delay ends: counts

    // Uses up the delay exactly, so the scale is still the 3 set above. The next half second goes
    // half of the way from 3 to 1, which is 2.
    runner.Advance(0.5f);
    EXPECT_EQ(node->LocalScale(), glm::vec3(3.0f));
    runner.Advance(0.5f);
    EXPECT_NEAR(node->LocalScale().x, 2.0f, 1e-5f);
    runner.Advance(0.5f);
    EXPECT_EQ(node->LocalScale(), glm::vec3(1.0f));

    TweenHandle orphan = runner.Scale(host, Handle<Node>(node.get()), glm::vec3(5.0f), 1);
    node.reset();
    runner.Advance(0.5f);
    EXPECT_FALSE(orphan.IsActive());
    // An empty node handle is accepted and answered with a handle that is inactive from the start.
    EXPECT_FALSE(runner.Scale(host, nullptr, glm::vec3(1.0f), 1).IsActive());
}

TEST_F(TweenRunnerTest, CancelAllStopsEverythingWithoutCompleting) {
    RecordedValue(0, 1, 1);
    RecordedValue(0, 1, 2);
    EXPECT_EQ(runner.ActiveCount(), 2u);
    runner.CancelAll();
    // Five seconds would have finished both tweens, had either survived.
    runner.Advance(5.0f);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(completions, 0);
}

// The engine's frame loop drives the tweens with scaled time, and objects destroyed during a frame
// stop their tweens in that same frame.
class EngineTweenTest : public ::testing::Test {
protected:
    // Must stay first: the references below are initialised from it in declaration order.
    Engine engine;
    Scene& scene = engine.Scenes().CreateScene("Scene", 0);
    Node& panel = scene.CreateNode("Panel");
    Node& node = scene.CreateNode("Icon");
};

TEST_F(EngineTweenTest, TimeScaleZeroHoldsATweenInGameTime) {
    float value = -1.0f;
    engine.Tweens().Value(panel, 0, 1, 1, [&](float v) { value = v; }).SetEase(Ease::Linear);
    engine.RunFrame(0.25f);
    EXPECT_NEAR(value, 0.25f, 1e-5f);

    // At scale 0 ten frames add no game time, so the tween stays at 0.25. At scale 3 one frame of
    // 0.25 s adds 0.75, which lands exactly on the end.
    engine.GetTime().SetTimeScale(0.0f);
    for (int i = 0; i < 10; ++i) {
        engine.RunFrame(0.25f);
    }
    EXPECT_NEAR(value, 0.25f, 1e-5f);

    engine.GetTime().SetTimeScale(3.0f);
    engine.RunFrame(0.25f);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(EngineTweenTest, DestroyingTheTargetStopsItsTweenAtOnce) {
    int updates = 0;
    bool completed = false;
    // Two tweens depend on the node in different ways, this one through SetTarget and the next as
    // the node being scaled.
    engine.Tweens()
        .Value(panel, 0, 1, 0.5f, nullptr)
        .OnUpdate([&] { ++updates; })
        .OnComplete([&] { completed = true; })
        .SetTarget(Handle<Object>(&node));
    TweenHandle scale = engine.Tweens().Scale(panel, Handle<Node>(&node), glm::vec3(2.0f), 0.5f);
    engine.RunFrame(0.1f);
    node.Destroy();
    engine.RunFrame(0.1f);
    // Long enough to complete both tweens if they were still running.
    engine.RunFrame(1.0f);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(scale.IsActive());
}

// Has no behaviour of its own; it only provides a component that can host a tween.
class PanelScript : public Component {};

// A tween stops with its host wherever the host's routines would: the host or an ancestor
// destroyed or deactivated, or its scene unloaded. It stops at that moment, so reactivating the host
// brings nothing back; a component merely disabled keeps its tweens, as it keeps its routines.
TEST_F(EngineTweenTest, ATweenStopsWithItsHostAsItsRoutinesWould) {
    // StopsAtOnce means the handle is inactive as soon as the stop call returns. StopsThatFrame
    // means it is still active then, but gets no further update in the next frame. RunsOn means it
    // goes on to complete.
    enum class Outcome { StopsAtOnce, StopsThatFrame, RunsOn };
    struct Case {
        const char* name;
        bool componentHost;
        void (*stop)(Engine&, Node& root, Node& hostNode, Component& script);
        Outcome outcome;
    };
    const Case cases[] = {
        {"host node destroyed", false, [](Engine&, Node&, Node& host, Component&) { host.Destroy(); },
         Outcome::StopsAtOnce},
        {"host component destroyed", true, [](Engine&, Node&, Node&, Component& c) { c.Destroy(); },
         Outcome::StopsAtOnce},
        {"ancestor destroyed", true, [](Engine&, Node& root, Node&, Component&) { root.Destroy(); },
         Outcome::StopsAtOnce},
        {"host node deactivated", false,
         [](Engine&, Node&, Node& host, Component&) {
             // Off and on again before any frame runs: a runner that looked at the host only on
             // the next frame would find it active and carry on.
             host.SetActive(false);
             host.SetActive(true);
         },
         Outcome::StopsAtOnce},
        {"ancestor deactivated", true,
         [](Engine&, Node& root, Node&, Component&) {
             root.SetActive(false);
             root.SetActive(true);
         },
         Outcome::StopsAtOnce},
        {"scene unloaded", true,
         [](Engine& e, Node&, Node&, Component&) { e.Loading().UnloadSceneAsync("Level"); },
         Outcome::StopsThatFrame},
        {"component disabled", true, [](Engine&, Node&, Node&, Component& c) { c.SetEnabled(false); },
         Outcome::RunsOn},
    };
    for (const Case& c : cases) {
        Scene& level = engine.Scenes().CreateScene("Level", 1);
        Node& root = level.CreateNode("Screen");
        Node& hostNode = root.CreateChild("Panel");
        Component& script = hostNode.AddComponent<PanelScript>();
        Object& host = c.componentHost ? static_cast<Object&>(script) : hostNode;
        int updates = 0;
        bool completed = false;
        auto count = [&](float) { ++updates; };
        TweenHandle tween =
            engine.Tweens().Value(host, 0, 1, 0.5f, count).OnComplete([&] { completed = true; });
        engine.RunFrame(0.1f);
        ASSERT_EQ(updates, 1) << c.name;

        c.stop(engine, root, hostNode, script);
        EXPECT_EQ(tween.IsActive(), c.outcome != Outcome::StopsAtOnce) << c.name;
        // Ten frames of 0.1 s exceed the 0.4 s left, so a tween that is still running must
        // complete here.
        for (int i = 0; i < 10; ++i) {
            engine.RunFrame(0.1f);
        }
        const bool runsOn = c.outcome == Outcome::RunsOn;
        EXPECT_EQ(completed, runsOn) << c.name;
        EXPECT_EQ(updates > 1, runsOn) << c.name;
        EXPECT_EQ(engine.Tweens().ActiveCount(), 0u) << c.name;
        // The unload case has already removed the scene. The other cases remove it here, so that
        // the next pass finds only its own "Level" by that name.
        if (Scene* left = engine.Scenes().GetSceneByName("Level")) {
            engine.Scenes().UnloadScene(*left);
            engine.RunFrame(0.1f);
        }
    }
}

TEST_F(EngineTweenTest, AHostThatCannotRunGetsAnEmptyHandle) {
    panel.SetActive(false);
    EXPECT_FALSE(engine.Tweens().Value(panel, 0, 1, 1, nullptr).IsActive());
    // No frame runs after this, so the reference can still be passed on the next line even though
    // the node is marked as destroyed.
    node.Destroy();
    EXPECT_FALSE(engine.Tweens().Color(node, glm::vec4(0), glm::vec4(1), 1, nullptr).IsActive());
    EXPECT_EQ(engine.Tweens().ActiveCount(), 0u);
}

}  // namespace
}  // namespace engine
