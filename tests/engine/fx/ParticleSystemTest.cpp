/*
 * Runs particle systems through whole engine frames and checks how many particles live, how they
 * change and what becomes of their node. Particles come either from Play, which starts the
 * effect's clock with its bursts and steady rate, or from Emit, which adds them at once. The
 * fixture switches off steady emission and fixes the lifetime at one second, so a test counts just
 * the particles it asks for.
 */
#include <gtest/gtest.h>

#include "engine/fx/ParticleSystem.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

constexpr float kFrame = 0.02f;

// An effect on a node of a loaded scene, stepped by whole frames as the game steps it.
class ParticleSystemTest : public ::testing::Test {
protected:
    // Settings go into a prototype that is handed to AddComponent, so playOnAwake already has its
    // value when the component is added. Tests change the returned reference afterwards, before
    // calling Play or Emit.
    ParticleSystem& AddEffect(bool playOnAwake = false) {
        Node& node = scene.CreateNode("Effect");
        ParticleSystem prototype;
        prototype.playOnAwake = playOnAwake;
        prototype.emissionRate = 0.0f;
        prototype.startLifetime = {1.0f, 1.0f};
        ParticleSystem& effect = node.AddComponent<ParticleSystem>(prototype);
        return effect;
    }

    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame count, so a quotient just under a whole number
        // does not lose a frame: 0.26 seconds gives 13 frames and 0.5 gives 25.
        for (int frames = static_cast<int>(seconds / kFrame + 0.5f); frames > 0; --frames) {
            engine.RunFrame(kFrame);
        }
    }

    Engine engine;
    Scene& scene = engine.Scenes().CreateScene("Level", 1);
};

TEST_F(ParticleSystemTest, BurstsFireAtTheirTimeAndSteadyEmissionFollowsTheRate) {
    ParticleSystem& effect = AddEffect();
    effect.duration = 1.0f;
    effect.bursts = {{0.0f, 5}, {0.5f, 3}};
    effect.Play();
    Run(kFrame);
    EXPECT_EQ(effect.ParticleCount(), 5u);
    // The clock is now at about 0.52, past the second burst at 0.5. The first five particles live
    // for one second and are still counted, so 5 + 3 = 8.
    Run(0.5f);
    EXPECT_EQ(effect.ParticleCount(), 8u);

    ParticleSystem& steady = AddEffect();
    steady.emissionRate = 50.0f;
    // A lifetime longer than the run keeps deaths out of the count: 50 per second for 0.6 seconds
    // is 30. The tolerance of one allows for rounding as frame times add up.
    steady.startLifetime = {5.0f, 5.0f};
    steady.Play();
    Run(0.6f);
    EXPECT_NEAR(static_cast<double>(steady.ParticleCount()), 30.0, 1.0);
}

TEST_F(ParticleSystemTest, ParticlesAgeFallAndDie) {
    ParticleSystem& effect = AddEffect();
    effect.startSpeed = {0.0f, 0.0f};
    effect.gravityModifier = 1.0f;
    effect.startLifetime = {0.5f, 0.5f};
    effect.startSize = {1.0f, 1.0f};
    effect.endSizeScale = 0.0f;
    effect.startColor = {1.0f, 0.0f, 0.0f, 1.0f};
    effect.endColor = {0.0f, 0.0f, 1.0f, 0.0f};
    // Play is not called here: emitted particles are simulated even when the effect was never
    // started.
    effect.Emit(1);
    // 13 frames of 0.02 are 0.26 seconds, or 0.52 of the 0.5 second life. Size and alpha go from 1
    // to 0 and so stand near 0.48, while blue goes from 0 to 1 and stands near 0.52.
    Run(0.26f);
    ASSERT_EQ(effect.ParticleCount(), 1u);
    const ParticleSystem::Particle& particle = effect.Particles()[0];
    EXPECT_LT(particle.position.y, -0.2f);
    EXPECT_NEAR(effect.SizeOf(particle), 0.48f, 0.05f);
    EXPECT_NEAR(effect.ColorOf(particle).A, 0.48f, 0.05f);
    EXPECT_NEAR(effect.ColorOf(particle).B, 0.52f, 0.05f);
    // The total of 0.52 seconds exceeds the lifetime. The particle reference taken above must not
    // be used after this, because its particle is gone.
    Run(0.26f);
    EXPECT_EQ(effect.ParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, WhatHappensOnceAPlayedEffectIsOver) {
    struct Case {
        ParticleStopAction action;
        bool nodeActive;
        bool nodeExists;
    };
    const Case cases[] = {
        {ParticleStopAction::None, true, true},
        {ParticleStopAction::Disable, false, true},
        {ParticleStopAction::Destroy, false, false},
    };
    for (const Case& c : cases) {
        ParticleSystem& effect = AddEffect();
        effect.stopAction = c.action;
        effect.duration = 0.1f;
        effect.bursts = {{0.0f, 2}};
        effect.startLifetime = {0.3f, 0.3f};
        // The handle tests false once its node is destroyed, where a plain reference would dangle
        // in the Destroy case.
        const Handle<Node> node(&effect.GetNode());
        effect.Play();
        // At 0.2 seconds the 0.1 second duration is over but the particles live until about 0.3,
        // so the stop action has to wait for them.
        Run(0.2f);
        ASSERT_TRUE(node);
        EXPECT_TRUE(node->ActiveSelf()) << "still has live particles";
        // At 0.5 seconds the last particle is dead and the action must have been carried out.
        Run(0.3f);
        EXPECT_EQ(static_cast<bool>(node), c.nodeExists) << static_cast<int>(c.action);
        // The Destroy case leaves no node to ask.
        if (node) {
            EXPECT_EQ(node->ActiveSelf(), c.nodeActive) << static_cast<int>(c.action);
        }
    }
}

TEST_F(ParticleSystemTest, PlayRestartsOnlyAStoppedEffectAndLoopsRepeatTheirBursts) {
    ParticleSystem& effect = AddEffect();
    effect.duration = 0.5f;
    effect.looping = true;
    // Particles that outlive the whole test make the count a running total of the bursts fired.
    effect.startLifetime = {10.0f, 10.0f};
    effect.bursts = {{0.0f, 1}};
    effect.Play();
    Run(1.1f);
    EXPECT_EQ(effect.ParticleCount(), 3u);  // cycles starting at 0, 0.5 and 1.0
    effect.Play();                          // already emitting: no new cycle
    Run(kFrame);
    EXPECT_EQ(effect.ParticleCount(), 3u);

    effect.Stop();
    // 0.6 seconds is longer than one 0.5 second cycle, so an effect that was still looping would
    // have added another burst.
    Run(0.6f);
    EXPECT_FALSE(effect.IsEmitting());
    EXPECT_EQ(effect.ParticleCount(), 3u);  // stopping lets the living particles live on
    // Playing after a stop starts a new cycle from time zero, so the burst at 0 fires again and
    // makes 3 + 1 = 4.
    effect.Play();
    Run(kFrame);
    EXPECT_EQ(effect.ParticleCount(), 4u);
}

TEST_F(ParticleSystemTest, TheParticleLimitHolds) {
    ParticleSystem& effect = AddEffect();
    effect.maxParticles = 4;
    effect.Emit(10);
    EXPECT_EQ(effect.ParticleCount(), 4u);
}

TEST_F(ParticleSystemTest, ARunRepeatsExactly) {
    // Every call builds its own engine, so no state carries over between runs. The seed is merely
    // the node's x position, the one input that differs between calls.
    auto positions = [](float seed) {
        Engine runtime;
        Node& node = runtime.Scenes().CreateScene("Level", 1).CreateNode("Effect");
        node.SetLocalPosition({seed, 0.0f, 0.0f});
        ParticleSystem& effect = node.AddComponent<ParticleSystem>();
        effect.bursts = {{0.0f, 10}};
        effect.shape = ParticleShape::Sphere;
        effect.Play();
        for (int i = 0; i < 10; ++i) {
            runtime.RunFrame(kFrame);
        }
        std::vector<glm::vec3> result;
        for (const auto& particle : effect.Particles()) {
            // Taking positions relative to the node removes the offset between the two placements,
            // leaving the scatter to compare.
            result.push_back(particle.position - node.Position());
        }
        return result;
    };
    EXPECT_EQ(positions(1.0f), positions(1.0f));
    // Copies elsewhere scatter differently.
    EXPECT_NE(positions(1.0f), positions(2.0f));
}

TEST_F(ParticleSystemTest, AConeSendsParticlesAlongTheEmittersForward) {
    ParticleSystem& effect = AddEffect();
    // A yaw of 90 degrees turns forward from +Z to +X, which is why the check below reads x.
    effect.GetNode().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    effect.shapeAngle = 10.0f;
    effect.Emit(20);
    for (const auto& particle : effect.Particles()) {
        // The x of a unit vector is the cosine of its angle to +X. A smaller angle has a larger
        // cosine, so this allows up to 10.5 degrees: the cone's 10 plus half a degree for
        // rounding.
        EXPECT_GT(glm::normalize(particle.velocity).x, std::cos(glm::radians(10.5f)));
    }
}

}  // namespace
}  // namespace engine
