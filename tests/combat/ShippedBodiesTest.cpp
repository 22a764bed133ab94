// The shipped physics content together: a level's ground is a static collider once its scene is
// in, and a loose armour piece thrown off a zombie tumbles onto it and comes to rest.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "support/GameTestFixture.h"

namespace Tarnwick {
namespace {

class ShippedBodiesTest : public zm::test::GameTestFixture {
protected:
    // Only the level's environment: its zombies and stages are the fight's business.
    void AddEnvironment(const char* levelPath) {
        engine::ContentReport report;
        engine::SceneFile level = Content().Scenes().Load(levelPath, report);
        ASSERT_FALSE(report.HasErrors()) << report.ToString();
        engine::Scene& scene = engine.Scenes().CreateScene("Level", 1);
        for (auto& root : level.Roots) {
            if (root->Name() == "Environment") {
                scene.AddRoot(std::move(root));
            }
        }
        Frames(1);
    }
};

TEST_F(ShippedBodiesTest, AnArmourPieceThrownOffLandsOnTheLevelsGround) {
    AddEnvironment("scenes/levels/Level01.json");
    engine::PhysicsWorld& physics = engine.Physics();
    engine::RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({2, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.node->Name(), "Ground");
    EXPECT_NEAR(hit.distance, 10.0f, 1e-3f) << "the ground's top is at y 0";

    for (const char* piecePath : {"templates/armor/HelmetPiece.json", "templates/armor/HeavyVestPiece.json"}) {
        SCOPED_TRACE(piecePath);
        engine::ContentReport report;
        const engine::Node* piece = Content().Templates().Get(piecePath, report).root;
        ASSERT_NE(piece, nullptr) << report.ToString();
        engine::Node& thrown = engine.Scenes().Instantiate(*piece, {2, 1.6f, 0}, glm::quat(1, 0, 0, 0));
        auto* body = thrown.GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        ASSERT_TRUE(body->IsSimulated());
        body->AddForce({0, 4, -1.5f}, engine::ForceMode::Impulse);
        body->AddTorque({0.5f, 0, 0.3f}, engine::ForceMode::Impulse);
        Frames(30);
        EXPECT_GT(thrown.Position().y, 1.6f) << "thrown up first";
        Frames(600);
        EXPECT_TRUE(body->IsSleeping());
        EXPECT_GT(thrown.Position().y, -0.05f) << "on the ground, not through it";
        EXPECT_LT(thrown.Position().y, 0.5f);
        thrown.Destroy();
        Frames(1);
    }
    EXPECT_EQ(physics.BodyCount(), 0u);
}

}  // namespace
}  // namespace Tarnwick
