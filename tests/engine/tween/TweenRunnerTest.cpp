/*
 * Steps tweens by hand and checks the values they deliver, when they complete and what ends them
 * early. The first fixture owns a bare runner, so time moves by exactly what a test passes to
 * Advance, and its recording tween appends to a shared list and counter. The second fixture runs a
 * whole engine, where RunFrame supplies the time after scaling. Callbacks refer to test variables,
 * which therefore have to live as long as a tween may still call them.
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
    std::vector<float> values;
    int completions = 0;

    // Returns the handle so that a test can chain further settings before the first Advance.
    TweenHandle RecordedValue(float from, float to, float duration) {
        return runner.Value(from, to, duration, [this](float value) { values.push_back(value); })
            .OnComplete([this] { ++completions; });
    }
};

TEST_F(TweenRunnerTest, ValueFollowsGameTimeAfterItsDelayAndCompletesOnce) {
    RecordedValue(0, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear);

    runner.Advance(0.25f);
    EXPECT_TRUE(values.empty()) << "still in its delay";
    // Time is now 0.75, and the 0.25 left over after the delay already counts towards the tween:
    // 10 · 0.25 = 2.5. The next step reaches 7.5.
    runner.Advance(0.5f);
    runner.Advance(0.5f);
    EXPECT_EQ(completions, 0);
    runner.Advance(0.5f);
    // Goes past the end, to show that neither the value nor the completion is delivered again.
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
    // OutQuad at half time is 1 - 0.5² = 0.75, where a linear tween would give 0.5.
    EXPECT_NEAR(values.back(), 0.75f, 1e-5f);

    // Awkward numbers and an overshooting ease: the last value is still exactly the end value.
    values.clear();
    RecordedValue(0.1f, 0.7f, 0.3f).SetEase(Ease::OutBack);
    for (int i = 0; i < 31; ++i) {
        runner.Advance(0.01f);
    }
    EXPECT_EQ(values.back(), 0.7f);
}

TEST_F(TweenRunnerTest, ACurveMapsTheProgressAndACancelledTweenNeverCompletes) {
    TweenHandle curved = RecordedValue(0, 10, 1).SetEase(AnimationCurve::Constant(0, 1, 0.2f));
    runner.Advance(0.5f);
    // The curve replaces the ease and its output is the blend factor: 0 + 10 · 0.2 = 2.
    EXPECT_NEAR(values.back(), 2.0f, 1e-5f);

    curved.Cancel();
    EXPECT_FALSE(curved.IsActive());
    runner.Advance(1.0f);
    EXPECT_EQ(values.size(), 1u);
    EXPECT_EQ(completions, 0);
    curved.SetDelay(1).OnComplete([] {}).Cancel();  // an ended tween's handle is inert
}

TEST_F(TweenRunnerTest, CancellingFromItsOwnUpdateStopsBeforeCompletion) {
    struct Case {
        const char* name;
        int cancelOnUpdate;
        std::size_t expectedUpdates;
    };
    const Case cases[] = {{"first update", 1, 1}, {"the final update", 2, 2}};
    for (const Case& c : cases) {
        int updates = 0;
        // Declared before the tween because the update callback captures it by reference. It is
        // assigned before the first Advance, so the callback finds a valid handle.
        TweenHandle handle;
        handle = runner.Value(0, 1, 1, nullptr)
                     .OnUpdate([&] {
                         // In the second case the cancel arrives during the step that reaches the
                         // end. The runner has to look again after the update callback, or the
                         // completion would still fire.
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
        // This adds a tween while Advance is still working through the existing ones, so the
        // runner has to cope with growing during its own pass.
        runner.Value(0, 1, 1, [&](float value) { second.push_back(value); }).SetEase(Ease::Linear);
    });

    runner.Advance(0.5f);
    EXPECT_TRUE(second.empty());
    // The first tween has ended, so the one counted here is the new one, not yet stepped.
    EXPECT_EQ(runner.ActiveCount(), 1u);
    runner.Advance(0.25f);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NEAR(second[0], 0.25f, 1e-5f) << "its first step is the next frame's time, nothing more";
}

TEST_F(TweenRunnerTest, ATweenWhoseTargetIsGoneStopsSilently) {
    auto target = std::make_unique<Object>();
    RecordedValue(0, 1, 1).SetTarget(Handle<Object>(target.get()));
    runner.Advance(0.25f);
    // The runner holds a handle rather than ownership, so the object really dies here and the next
    // Advance has to notice.
    target.reset();
    runner.Advance(0.25f);
    // Long enough to pass the end, so a tween that had merely paused would complete and be caught.
    runner.Advance(1.0f);
    EXPECT_EQ(values.size(), 1u);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(TweenRunnerTest, ColorTweenBlendsEveryChannel) {
    glm::vec4 color(0.0f);
    runner.Color({1, 0, 0, 0}, {0, 1, 0.5f, 1}, 1, [&](const glm::vec4& c) { color = c; })
        .SetEase(Ease::Linear);
    runner.Advance(0.5f);
    // The distance between the two vectors checks the four channels at once. Each should be
    // halfway, such as blue at 0.5 · 0.5 = 0.25.
    EXPECT_NEAR(glm::length(color - glm::vec4(0.5f, 0.5f, 0.25f, 0.5f)), 0.0f, 1e-5f);
    runner.Advance(0.5f);
    EXPECT_EQ(color, glm::vec4(0, 1, 0.5f, 1));
}

TEST_F(TweenRunnerTest, ScaleTweenStartsFromTheScaleAtItsBeginningAndStopsWithItsNode) {
    auto node = std::make_unique<Node>("Icon");
    runner.Scale(Handle<Node>(node.get()), glm::vec3(1.0f), 1).SetDelay(0.5f).SetEase(Ease::Linear);
    node->SetLocalScale(glm::vec3(3.0f));  // set after the start, before the delay ends: counts

    runner.Advance(0.5f);
    // The delay is used up exactly, so progress is 0 and the scale is still the starting one.
    EXPECT_EQ(node->LocalScale(), glm::vec3(3.0f));
    runner.Advance(0.5f);
    // Halfway from 3 to 1. Had the start been read when the tween was created, before the scale
    // was set to 3, this would differ.
    EXPECT_NEAR(node->LocalScale().x, 2.0f, 1e-5f);
    runner.Advance(0.5f);
    EXPECT_EQ(node->LocalScale(), glm::vec3(1.0f));

    TweenHandle orphan = runner.Scale(Handle<Node>(node.get()), glm::vec3(5.0f), 1);
    node.reset();
    runner.Advance(0.5f);
    EXPECT_FALSE(orphan.IsActive());
    // A null node yields a handle that is inactive from the start, with no Advance needed.
    EXPECT_FALSE(runner.Scale(nullptr, glm::vec3(1.0f), 1).IsActive());
}

TEST_F(TweenRunnerTest, CancelAllStopsEverythingWithoutCompleting) {
    RecordedValue(0, 1, 1);
    RecordedValue(0, 1, 2);
    EXPECT_EQ(runner.ActiveCount(), 2u);
    runner.CancelAll();
    // Longer than both durations, so a tween that survived would deliver its end value and
    // complete.
    runner.Advance(5.0f);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(completions, 0);
}

// The engine's frame loop drives the tweens with scaled time, and objects destroyed during a frame
// stop their tweens in that same frame.
class EngineTweenTest : public ::testing::Test {
protected:
    Engine engine;
    Scene& scene = engine.Scenes().CreateScene("Scene", 0);
    Node& node = scene.CreateNode("Panel");
};

TEST_F(EngineTweenTest, TimeScaleZeroHoldsATweenInGameTime) {
    float value = -1.0f;
    engine.Tweens().Value(0, 1, 1, [&](float v) { value = v; }).SetEase(Ease::Linear);
    engine.RunFrame(0.25f);
    EXPECT_NEAR(value, 0.25f, 1e-5f);

    engine.GetTime().SetTimeScale(0.0f);
    for (int i = 0; i < 10; ++i) {
        engine.RunFrame(0.25f);
    }
    EXPECT_NEAR(value, 0.25f, 1e-5f);

    engine.GetTime().SetTimeScale(3.0f);
    // The frame counts 0.25 · 3 = 0.75, which added to the 0.25 from before the hold lands on the
    // end.
    engine.RunFrame(0.25f);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(EngineTweenTest, DestroyingTheTargetStopsItsTweenAtOnce) {
    int updates = 0;
    bool completed = false;
    engine.Tweens()
        .Value(0, 1, 0.5f, nullptr)
        .OnUpdate([&] { ++updates; })
        .OnComplete([&] { completed = true; })
        .SetTarget(Handle<Object>(&node));
    // This tween takes its target from the node it scales, while the value tween above has to be
    // given one with SetTarget.
    TweenHandle scale = engine.Tweens().Scale(Handle<Node>(&node), glm::vec3(2.0f), 0.5f);
    engine.RunFrame(0.1f);
    node.Destroy();
    engine.RunFrame(0.1f);
    engine.RunFrame(1.0f);
    // The single update comes from the frame before Destroy. The later frames add up to more than
    // the duration, yet bring neither an update nor a completion.
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(scale.IsActive());
}

}  // namespace
}  // namespace engine
