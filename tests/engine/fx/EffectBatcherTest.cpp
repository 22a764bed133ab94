/*
 * Checks the geometry that EffectBatcher writes for line renderers and particle systems, without
 * drawing anything. Each test puts a component on a node of a fresh scene, and the drawing tests
 * then pass it to a static writer with a viewpoint and inspect the vertices appended to the
 * fixture's vector.
 */
#include <gtest/gtest.h>

#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/EffectBatcher.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

class EffectBatcherTest : public ::testing::Test {
protected:
    // The engine comes first because the scene reference below is initialised from it and must not
    // outlive it.
    Engine engine;
    Scene& scene = engine.Scenes().CreateScene("Level", 1);
    std::vector<QuadVertex> quads;
    const AtlasRegion region{};
};

TEST_F(EffectBatcherTest, ALineIsAStripFacingTheEyeThatNarrowsFromStartToEnd) {
    LineRenderer& line = scene.CreateNode("Trail").AddComponent<LineRenderer>();
    line.SetPosition(0, {0.0f, 0.0f, 0.0f});
    line.SetPosition(1, {10.0f, 0.0f, 0.0f});
    line.startWidth = 0.4f;
    line.endWidth = 0.2f;
    line.startColor = {1.0f, 0.0f, 0.0f, 1.0f};
    line.endColor = {0.0f, 0.0f, 1.0f, 1.0f};

    EffectBatcher::WriteLine(line, {5.0f, 10.0f, 0.0f}, region, quads);
    // One segment gives four vertices: indices 0 and 1 lie across the start, 2 and 3 across the
    // end.
    ASSERT_EQ(quads.size(), 4u);
    // Seen from above, the strip lies flat: its width runs along z.
    EXPECT_NEAR(glm::distance(quads[0].position, quads[1].position), 0.4f, 1e-5f);
    EXPECT_NEAR(glm::distance(quads[2].position, quads[3].position), 0.2f, 1e-5f);
    EXPECT_NEAR(quads[0].position.y, 0.0f, 1e-5f);
    // Alpha sits in the top byte and red in the lowest, so opaque red packs to 0xFF0000FF and
    // opaque blue to 0xFFFF0000.
    EXPECT_EQ(quads[0].color, 0xFF0000FFu);
    EXPECT_EQ(quads[2].color, 0xFFFF0000u);
}

TEST_F(EffectBatcherTest, ALineOfNoWidthOrLengthDrawsNothing) {
    LineRenderer& line = scene.CreateNode("Trail").AddComponent<LineRenderer>();
    line.SetPosition(1, {1.0f, 0.0f, 0.0f});
    line.startWidth = line.endWidth = 0.0f;
    EffectBatcher::WriteLine(line, {0.0f, 5.0f, 0.0f}, region, quads);
    line.startWidth = 1.0f;
    line.SetPosition(1, {0.0f, 0.0f, 0.0f});
    EffectBatcher::WriteLine(line, {0.0f, 5.0f, 0.0f}, region, quads);
    // Both calls append to the same vector, so this one check covers the zero width and the zero
    // length.
    EXPECT_TRUE(quads.empty());
}

TEST_F(EffectBatcherTest, LocalLinesFollowTheirNode) {
    Node& node = scene.CreateNode("Trail");
    node.SetLocalPosition({0.0f, 3.0f, 0.0f});
    LineRenderer& line = node.AddComponent<LineRenderer>();
    line.useWorldSpace = false;
    // Position 1 was not set, so this also relies on its default of (0, 0, 1), which the node
    // lifts by 3.
    EXPECT_EQ(line.WorldPosition(1), glm::vec3(0.0f, 3.0f, 1.0f));
}

TEST_F(EffectBatcherTest, ParticlesAreScreenAlignedSquaresOfTheirSize) {
    ParticleSystem& effect = scene.CreateNode("Sparks").AddComponent<ParticleSystem>();
    effect.startSize = {2.0f, 2.0f};
    effect.startSpeed = {0.0f, 0.0f};
    effect.startColor = {1.0f, 1.0f, 1.0f, 1.0f};
    effect.Emit(3);
    EffectBatcher::WriteParticles(effect, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, region, quads);
    // Three particles at four vertices each. A size of 2 puts the corners 1 unit either side of
    // the centre along the given right and up.
    ASSERT_EQ(quads.size(), 12u);
    EXPECT_EQ(quads[0].position, glm::vec3(-1.0f, -1.0f, 0.0f));
    EXPECT_EQ(quads[2].position, glm::vec3(1.0f, 1.0f, 0.0f));
}

}  // namespace
}  // namespace engine
