/*
 * Runs the two-bone IK and aim constraints through whole engine frames and checks the world pose
 * they leave on a three-joint arm. A test puts its constraint under the rig node, builds the rig,
 * moves the target and runs a frame before it reads the arm again. Target and hint are created on
 * the scene and not under the model, so solving the arm cannot drag them along.
 */
#include <gtest/gtest.h>

#include "engine/anim/MultiAimConstraint.h"
#include "engine/anim/RigBuilder.h"
#include "engine/anim/TwoBoneIKConstraint.h"
#include "engine/math/Quaternions.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

constexpr float kFrame = 0.02f;

float Distance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(a - b);
}

// An arm hanging down from a shoulder at (0, 1.5, 0): upper arm and forearm 0.3 long each, the
// hand at the end; a rig with one layer under the model.
class RigConstraintTest : public ::testing::Test {
protected:
    RigConstraintTest() {
        shoulder = &model.CreateChild("Shoulder");
        shoulder->SetLocalPosition({0.0f, 1.5f, 0.0f});
        elbow = &shoulder->CreateChild("Elbow");
        elbow->SetLocalPosition({0.0f, -0.3f, 0.0f});
        hand = &elbow->CreateChild("Hand");
        hand->SetLocalPosition({0.0f, -0.3f, 0.0f});
        target = &scene.CreateNode("Target");
        hint = &scene.CreateNode("Hint");
        rigNode = &model.CreateChild("Rig");
    }

    // The constraint sits on a child of rigNode, the node that AddRig names in its layer. Tests
    // call this before AddRig, so the constraint is already in place when Build runs.
    TwoBoneIKConstraint& AddIk() {
        TwoBoneIKConstraint& ik = rigNode->CreateChild("LeftHandIK").AddComponent<TwoBoneIKConstraint>();
        ik.root = shoulder;
        ik.mid = elbow;
        ik.tip = hand;
        ik.target = target;
        ik.hint = hint;
        return ik;
    }

    // The layers are assigned before Build is called. The single layer has index 0, which is the
    // index a test passes to SetLayerActive.
    RigBuilder& AddRig() {
        RigBuilder& rig = model.AddComponent<RigBuilder>();
        rig.layers = {{rigNode, true, 1.0f}};
        rig.Build();
        return rig;
    }

    // Declaration order matters here: scene is initialized from engine and model from scene, so
    // both must stay below what they use. The constructor body then fills the node pointers.
    Engine engine;
    Scene& scene = engine.Scenes().CreateScene("Level", 1);
    Node& model = scene.CreateNode("Model");
    Node* shoulder = nullptr;
    Node* elbow = nullptr;
    Node* hand = nullptr;
    Node* target = nullptr;
    Node* hint = nullptr;
    Node* rigNode = nullptr;
};

TEST_F(RigConstraintTest, TheHandReachesATargetInReachWithTheElbowTowardTheHint) {
    AddIk();
    AddRig();
    // Seen from the shoulder this is (0.3, -0.2, 0.2), about 0.41 away. The two bones reach 0.6
    // together, so the elbow has to bend to bring the hand here.
    target->SetPosition({0.3f, 1.3f, 0.2f});
    target->SetRotation(Quaternions::Euler(0.0f, 90.0f, 0.0f));
    // The hint lies at negative z while the target lies at positive z, so an elbow with z below
    // zero can only come from following the hint.
    hint->SetPosition({0.0f, 1.0f, -1.0f});
    engine.RunFrame(kFrame);
    EXPECT_LT(Distance(hand->Position(), target->Position()), 1e-3f);
    EXPECT_NEAR(Distance(shoulder->Position(), elbow->Position()), 0.3f, 1e-4f) << "bones keep their length";
    EXPECT_NEAR(Distance(elbow->Position(), hand->Position()), 0.3f, 1e-4f);
    EXPECT_LT(elbow->Position().z, 0.0f) << "the elbow bends toward the hint behind";
    EXPECT_LT(Quaternions::Angle(hand->Rotation(), target->Rotation()), 0.1f);

    // The target moves on: the rig reads it every frame, and never builds on its own result.
    target->SetPosition({-0.2f, 1.2f, 0.25f});
    // The new target is about 0.44 from the shoulder, still in reach. The second frame solves for
    // an unchanged target, where an error fed back from the first would show.
    engine.RunFrame(kFrame);
    engine.RunFrame(kFrame);
    EXPECT_LT(Distance(hand->Position(), target->Position()), 1e-3f);
}

TEST_F(RigConstraintTest, AnUnreachableTargetGetsTheArmStraightPointingAtIt) {
    AddIk();
    AddRig();
    // Level with the shoulder and 2.0 away, far beyond the 0.6 of the arm. The hand should
    // therefore stop at (0.6, 1.5, 0).
    target->SetPosition({2.0f, 1.5f, 0.0f});
    engine.RunFrame(kFrame);
    const glm::vec3 toward = glm::normalize(target->Position() - shoulder->Position());
    EXPECT_NEAR(Distance(shoulder->Position(), hand->Position()), 0.6f, 1e-3f);
    EXPECT_LT(Distance(hand->Position(), shoulder->Position() + toward * 0.6f), 2e-3f);
}

TEST_F(RigConstraintTest, WeightsAndInactiveLayersLeaveTheAnimatedPose) {
    TwoBoneIKConstraint& ik = AddIk();
    RigBuilder& rig = AddRig();
    target->SetPosition({0.3f, 1.3f, 0.2f});
    // Read before the first frame, while no constraint has run: the arm hangs straight down with
    // the hand at (0, 0.9, 0).
    const glm::vec3 rest = hand->Position();
    ik.weight = 0.0f;
    engine.RunFrame(kFrame);
    EXPECT_LT(Distance(hand->Position(), rest), 1e-5f);
    ik.weight = 1.0f;
    engine.RunFrame(kFrame);
    EXPECT_LT(Distance(hand->Position(), target->Position()), 1e-3f);
    // The constraint's own weight is still 1 here, so the return to the rest pose is due to the
    // layer alone.
    rig.SetLayerActive(0, false);
    engine.RunFrame(kFrame);
    EXPECT_LT(Distance(hand->Position(), rest), 1e-5f) << "switched off, the rig puts back what it wrote";
}

TEST_F(RigConstraintTest, TheAimConstraintTurnsTowardItsSourcesWithinItsLimit) {
    MultiAimConstraint& aim = rigNode->CreateChild("BodyAim").AddComponent<MultiAimConstraint>();
    aim.constrainedObject = shoulder;
    aim.aimAxis = {0.0f, 0.0f, 1.0f};
    aim.sourceObjects = {{target, 1.0f}};
    AddRig();
    struct Case {
        glm::vec3 at;
        float maxAngle;
        float weight;
        float expectedTurn;  // degrees about up from +Z
    };
    // The targets are level with the shoulder, so the turn is purely about up. The second lies at
    // 90 degrees and is held at 30, the third goes half of 90, and the fourth lies at -45 and is
    // held at -20. The rows share one shoulder, and each turn counts from the rest pose: carried
    // on from the 30 of the second row, the third would end at 60 and not 45.
    const Case cases[] = {
        {{1.0f, 1.5f, 1.0f}, 180.0f, 1.0f, 45.0f},  // fully on the target
        {{1.0f, 1.5f, 0.0f}, 30.0f, 1.0f, 30.0f},   // held at the limit
        {{1.0f, 1.5f, 0.0f}, 180.0f, 0.5f, 45.0f},  // half the way
        {{-1.0f, 1.5f, 1.0f}, 20.0f, 1.0f, -20.0f},
    };
    for (const Case& c : cases) {
        target->SetPosition(c.at);
        aim.maxAngle = c.maxAngle;
        aim.weight = c.weight;
        engine.RunFrame(kFrame);
        const glm::vec3 forward = shoulder->Forward();
        // With x as the first argument the angle is zero along +Z and grows toward +X, which gives
        // targets on the -X side a negative turn.
        const float turn = glm::degrees(std::atan2(forward.x, forward.z));
        EXPECT_NEAR(turn, c.expectedTurn, 0.05f) << c.at.x << " " << c.at.z << " limit " << c.maxAngle;
    }
}

}  // namespace
}  // namespace engine
