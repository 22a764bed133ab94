/*
 * Plays a short particle burst through an EffectLoop and checks how often it has played and what
 * remains under the loop's node. The fixture builds the template and a loop pointing at it, Run
 * steps the engine by whole frames, and Particles reads the copy the loop currently holds. Loop
 * must come once per test, before Run, as it adds a particle system to the shared template.
 */
#include <gtest/gtest.h>

#include "app/gallery/EffectLoop.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/runtime/Engine.h"

namespace app {
namespace {

constexpr float kFrame = 0.02f;

// A loop in a loaded scene over an effect template that stays outside it, stepped by frames.
class EffectLoopTest : public ::testing::Test {
protected:
    EffectLoop& Loop(bool playOnAwake, engine::ParticleStopAction stopAction) {
        engine::ParticleSystem system;
        system.playOnAwake = playOnAwake;
        system.stopAction = stopAction;
        system.duration = 0.2f;
        system.emissionRate = 0.0f;
        system.bursts = {{0.0f, 4}};
        system.startLifetime = {0.2f, 0.2f};
        effect.AddComponent<engine::ParticleSystem>(system);
        EffectLoop& loop = scene.CreateNode("Cell").AddComponent<EffectLoop>();
        loop.effect = &effect;
        loop.period = 0.5f;
        return loop;
    }

    void Run(float seconds) {
        // Adding a half rounds to the nearest frame, as the float division may land just under a
        // whole number: 0.24 / 0.02 gives 12 frames, not 11.
        for (int frames = static_cast<int>(seconds / kFrame + 0.5f); frames > 0; --frames) {
            engine.RunFrame(kFrame);
        }
    }

    static std::size_t Particles(const EffectLoop& loop) {
        const auto* system =
            loop.Current() != nullptr ? loop.Current()->GetComponent<engine::ParticleSystem>() : nullptr;
        return system != nullptr ? system->ParticleCount() : 0;
    }

    // Declared before the engine and so destroyed after it, because the loop in the scene keeps a
    // bare pointer to this node.
    engine::Node effect{"Flash"};
    engine::Engine engine;
    engine::Scene& scene = engine.Scenes().CreateScene("Gallery", 0);
};

TEST_F(EffectLoopTest, AnEffectThatRemovesItselfIsPlayedAgainAtTheNextPeriod) {
    EffectLoop& loop = Loop(true, engine::ParticleStopAction::Destroy);
    Run(2 * kFrame);
    EXPECT_EQ(Particles(loop), 4u);
    Run(0.3f);
    EXPECT_EQ(loop.Current(), nullptr) << "the copy has removed itself";
    // 2 + 15 + 12 frames make 0.58 s, just past the 0.5 s period, so the second burst is still
    // alive.
    Run(0.24f);
    EXPECT_EQ(loop.Plays(), 2);
    EXPECT_EQ(Particles(loop), 4u);
    EXPECT_EQ(loop.GetNode().ChildCount(), 1u);
}

TEST_F(EffectLoopTest, AnEffectThatWaitsToBePlayedIsPlayedAndItsOldCopyGoes) {
    EffectLoop& loop = Loop(false, engine::ParticleStopAction::None);
    Run(2 * kFrame);
    EXPECT_EQ(Particles(loop), 4u);
    // With the first two frames this makes 57, or 1.14 s: plays near 0, 0.5 and 1 s.
    Run(1.1f);
    EXPECT_EQ(loop.Plays(), 3);
    EXPECT_EQ(loop.GetNode().ChildCount(), 1u) << "one copy at a time";
    EXPECT_EQ(effect.GetComponent<engine::ParticleSystem>()->ParticleCount(), 0u)
        << "the template never plays";
}

}  // namespace
}  // namespace app
