// Bodies in the dynamics world: falling onto static ground and coming to rest, pushes, and the
// world's bookkeeping as nodes come and go.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A level with a 20 × 20 ground whose top is at y 0, and a half-unit crate 3 units above it.
struct Drop {
    Drop() {
        Node& ground = level.CreateNode("Ground");
        ground.SetLocalPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().size = {20, 1, 20};
        crate.SetLocalPosition({0, 3, 0});
        crate.AddComponent<BoxCollider>().size = glm::vec3(0.5f);
        body = &crate.AddComponent<Rigidbody>();
        body->mass = 2.0f;
    }

    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            engine.RunFrame(kFrame);
        }
    }

    Engine engine;
    Scene& level = engine.Scenes().CreateScene("Level", 1);
    Node& crate = level.CreateNode("Crate");
    Rigidbody* body = nullptr;
};

TEST(RigidbodyTest, FallsOntoTheGroundComesToRestAndSleeps) {
    Drop drop;
    EXPECT_TRUE(drop.body->IsSimulated());
    drop.Run(0.5f);
    EXPECT_LT(drop.crate.Position().y, 2.0f) << "falling under gravity";
    EXPECT_LT(drop.body->Velocity().y, -3.0f);
    drop.Run(4.0f);
    EXPECT_NEAR(drop.crate.Position().y, 0.25f, 0.02f) << "resting on the ground's top";
    EXPECT_NEAR(drop.crate.Position().x, 0.0f, 0.01f);
    EXPECT_TRUE(drop.body->IsSleeping());
    EXPECT_FALSE(drop.engine.Physics().SteppedLastTime()) << "a world of sleepers does not step";

    drop.body->AddForce({0, 0, 6}, ForceMode::Impulse);
    EXPECT_FALSE(drop.body->IsSleeping());
    EXPECT_NEAR(drop.body->Velocity().z, 3.0f, 1e-4f) << "an impulse over the mass, at once";
    drop.Run(0.1f);
    EXPECT_TRUE(drop.engine.Physics().SteppedLastTime());
    EXPECT_GT(drop.crate.Position().z, 0.1f);
}

TEST(RigidbodyTest, TorquesAndOffCentrePushesSpinTheBody) {
    Drop drop;
    drop.engine.Physics().SetGravity(glm::vec3(0));
    drop.engine.RunFrame(kFrame);
    // Turning forward (+z) toward right (+x) is a positive turn about up.
    drop.body->AddTorque({0, 0.1f, 0}, ForceMode::Impulse);
    EXPECT_GT(drop.body->AngularVelocity().y, 0.0f);
    EXPECT_NEAR(drop.body->AngularVelocity().x, 0.0f, 1e-5f);
    drop.body->SetAngularVelocity(glm::vec3(0));
    // Pushed forward above its centre, the body pitches forward about +x.
    drop.body->AddForceAtPosition({0, 0, 1}, drop.crate.Position() + glm::vec3(0, 0.25f, 0), ForceMode::Impulse);
    EXPECT_NEAR(drop.body->Velocity().z, 0.5f, 1e-4f);
    EXPECT_GT(drop.body->AngularVelocity().x, 0.0f);
    drop.Run(0.25f);
    EXPECT_GT(glm::dot(drop.crate.Forward(), glm::vec3(0, -1, 0)), 0.05f) << "the node turns with the body";
}

TEST(RigidbodyTest, KinematicAndGravityFreeBodiesStayWhereTheyArePut) {
    Drop drop;
    drop.body->useGravity = false;
    drop.body->SetEnabled(false);
    drop.body->SetEnabled(true);
    drop.Run(0.5f);
    EXPECT_FLOAT_EQ(drop.crate.Position().y, 3.0f);
    drop.body->isKinematic = true;
    drop.body->useGravity = true;
    drop.body->SetEnabled(false);
    drop.body->SetEnabled(true);
    drop.crate.SetLocalPosition({1, 2, 0});
    drop.Run(0.5f);
    EXPECT_EQ(drop.crate.Position(), glm::vec3(1, 2, 0));
    RaycastHit hit;
    ASSERT_TRUE(drop.engine.Physics().Raycast({1, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.node.Get(), &drop.crate);
    EXPECT_NEAR(hit.distance, 7.75f, 1e-4f);
}

nlohmann::ordered_json DumpOf(const Engine& engine) {
    nlohmann::ordered_json state;
    engine.DumpSections().WriteTo(state);
    return state["physics"];
}

TEST(RigidbodyTest, NodesComingAndGoingLeaveNothingBehind) {
    Drop drop;
    EXPECT_EQ(DumpOf(drop.engine), nlohmann::ordered_json::parse(R"({"colliders": 2, "bodies": 1})"));

    // A template outside any scene is not in the world; its copies are, body and all.
    Node piece("Piece");
    piece.AddComponent<SphereCollider>().radius = 0.2f;
    piece.AddComponent<Rigidbody>().mass = 0.5f;
    Node& copy = drop.engine.Scenes().Instantiate(piece, glm::vec3(0, 5, 0), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(drop.engine.Physics().ColliderCount(), 3u);
    EXPECT_EQ(drop.engine.Physics().BodyCount(), 2u);
    Rigidbody* copied = copy.GetComponent<Rigidbody>();
    ASSERT_TRUE(copied->IsSimulated());
    EXPECT_FALSE(piece.GetComponent<Rigidbody>()->IsSimulated());
    EXPECT_FLOAT_EQ(copied->mass, 0.5f);

    // An inactive node is out of the world and back in when it returns.
    drop.crate.SetActive(false);
    EXPECT_EQ(drop.engine.Physics().ColliderCount(), 2u);
    drop.crate.SetActive(true);
    EXPECT_EQ(drop.engine.Physics().BodyCount(), 2u);

    // A body whose collider goes simulates no more; the collider of a node whose body goes stays.
    drop.crate.GetComponent<BoxCollider>()->Destroy();
    copy.GetComponent<Rigidbody>()->Destroy();
    drop.engine.RunFrame(kFrame);
    EXPECT_FALSE(drop.body->IsSimulated());
    EXPECT_EQ(DumpOf(drop.engine), nlohmann::ordered_json::parse(R"({"colliders": 2, "bodies": 0})"));

    copy.Destroy();
    RaycastHit hit;
    EXPECT_TRUE(drop.engine.Physics().Raycast({0, 10, 0}, {0, -1, 0}, hit)) << "still there this frame";
    EXPECT_EQ(hit.node.Get(), &copy);
    drop.engine.RunFrame(kFrame);
    EXPECT_EQ(drop.engine.Physics().ColliderCount(), 1u);
    ASSERT_TRUE(drop.engine.Physics().Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.node->Name(), "Ground");
}

}  // namespace
}  // namespace engine
