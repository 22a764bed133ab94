// Ray casts over a small scene of boxes, a sphere and a capsule, and against a swinging arm.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kTolerance = 1e-4f;
constexpr int kProps = 1;
constexpr int kZones = 2;

glm::quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

// Along +Z from the origin: "Near" (a unit box at z 5), "Far" (a 2-unit box at z 10), "Zone" (a
// trigger box at z 3 in another layer), "Hidden" (a box at z 2 on an inactive node). To the side:
// "Plank" (long along its own x, turned a quarter about up, so it runs along world z), "Ball" and
// "Pillar" (a capsule standing up).
struct RayScene {
    // The members below are initialised before this body runs, so the engine and level are ready
    // here. A box's size is its full edge length, centred on the node: Near at z 5 with size 1
    // spans z 4.5 to 5.5, and Far at z 10 with size 2 spans 9 to 11.
    RayScene() {
        Box("Near", {0, 0, 5}, glm::vec3(1), kProps);
        Box("Far", {0, 0, 10}, glm::vec3(2), kProps);
        Box("Zone", {0, 0, 3}, glm::vec3(1), kZones).isTrigger = true;
        // Hidden spans z 1.5 to 2.5, in front of Zone, so it would be the first hit along +Z if
        // inactive nodes still took part.
        Box("Hidden", {0, 0, 2}, glm::vec3(1), kProps).GetNode().SetActive(false);
        // Size times scale gives 4 by 1 by 0.2, and the quarter turn swaps x and z, leaving the
        // plank at x 19.9 to 20.1 and z -2 to 2. Unturned it would cover x 18 to 22, where the ray
        // at x 21.5 would meet it.
        BoxCollider& plank = Box("Plank", {20, 0, 0}, {1, 1, 0.2f}, kProps);
        plank.GetNode().SetLocalScale({4, 1, 1});
        plank.GetNode().SetLocalRotation(Yaw(90));
        Node& ball = level.CreateNode("Ball");
        ball.SetLocalPosition({-20, 0, 0});
        ball.AddComponent<SphereCollider>().radius = 1.5f;
        Node& pillar = level.CreateNode("Pillar");
        pillar.SetLocalPosition({0, 0, -20});
        CapsuleCollider& capsule = pillar.AddComponent<CapsuleCollider>();
        capsule.radius = 0.5f;
        // The height includes both caps: the top is at y 2, and the straight side ends at y 1.5,
        // one radius lower.
        capsule.height = 4.0f;
        engine.RunFrame(kFrame);
    }

    BoxCollider& Box(const char* name, const glm::vec3& position, const glm::vec3& size, int layer) {
        Node& node = level.CreateNode(name);
        node.SetLocalPosition(position);
        node.SetLayer(layer);
        BoxCollider& box = node.AddComponent<BoxCollider>();
        box.size = size;
        return box;
    }

    Engine engine;
    // Must stay below engine: members are initialised in the order they are declared, and this one
    // calls into the engine.
    Scene& level = engine.Scenes().CreateScene("Level", 1);
};

struct NearestCase {
    const char* what;
    glm::vec3 origin;
    glm::vec3 direction;
    float maxDistance;
    LayerMask mask;
    const char* expected;  // nullptr: no hit
    float distance;
    glm::vec3 normal;
};

TEST(RaycastTest, NearestHitOfEachCase) {
    const LayerMask props{1u << kProps};
    const LayerMask zones{1u << kZones};
    const float unlimited = PhysicsWorld::kUnlimited;
    // For the ball hit off centre, 0.9 up on a radius of 1.5, the surface lies sqrt(2.25 - 0.81) =
    // 1.2 in front of the centre, so the ray from z 10 travels 8.8 and the normal is (0, 0.9, 1.2)
    // / 1.5 = (0, 0.6, 0.8). The distance limit is inclusive: 4.5 just reaches Near's front face,
    // 4 does not.
    const NearestCase cases[] = {
        {"the nearest of several, the trigger in front included", {0, 0, 0}, {0, 0, 1}, unlimited, kAllLayers,
         "Zone", 2.5f, {0, 0, -1}},
        {"the mask passes over the trigger's layer", {0, 0, 0}, {0, 0, 1}, unlimited, props, "Near", 4.5f, {0, 0, -1}},
        {"a direction of any length", {0, 0, 0}, {0, 0, 7}, unlimited, props, "Near", 4.5f, {0, 0, -1}},
        {"only the trigger's layer", {0, 0, 0}, {0, 0, 1}, unlimited, zones, "Zone", 2.5f, {0, 0, -1}},
        {"too short to reach", {0, 0, 0}, {0, 0, 1}, 4.0f, props, nullptr, 0, {}},
        {"long enough exactly", {0, 0, 0}, {0, 0, 1}, 4.5f, props, "Near", 4.5f, {0, 0, -1}},
        {"an inactive collider is not there", {0, 0, 1.2f}, {0, 0, 1}, unlimited, kAllLayers, "Zone", 1.3f,
         {0, 0, -1}},
        {"from inside a box: that box is not hit, the one behind it is", {0, 0, 5}, {0, 0, 1}, unlimited, props,
         "Far", 4.0f, {0, 0, -1}},
        {"from behind, the back face", {0, 0, 20}, {0, 0, -1}, unlimited, props, "Far", 9.0f, {0, 0, 1}},
        {"past every box", {0, 3, 0}, {0, 0, 1}, unlimited, kAllLayers, nullptr, 0, {}},
        {"the plank is where its rotation puts it", {30, 0, 1.5f}, {-1, 0, 0}, unlimited, props, "Plank", 9.9f,
         {1, 0, 0}},
        {"and not where it would lie unturned", {21.5f, 0, 10}, {0, 0, -1}, unlimited, props, nullptr, 0, {}},
        {"the plank's end, scaled to 4", {20, 0, 10}, {0, 0, -1}, unlimited, props, "Plank", 8.0f, {0, 0, 1}},
        {"a sphere", {-20, 0, 10}, {0, 0, -1}, unlimited, kAllLayers, "Ball", 8.5f, {0, 0, 1}},
        {"a sphere off centre", {-20, 0.9f, 10}, {0, 0, -1}, unlimited, kAllLayers, "Ball", 8.8f, {0, 0.6f, 0.8f}},
        {"a capsule's side", {10, 1, -20}, {-1, 0, 0}, unlimited, kAllLayers, "Pillar", 9.5f, {1, 0, 0}},
        {"a capsule's cap from above", {0, 10, -20}, {0, -1, 0}, unlimited, kAllLayers, "Pillar", 8.0f, {0, 1, 0}},
        {"just over the capsule", {10, 2.01f, -20}, {-1, 0, 0}, unlimited, kAllLayers, nullptr, 0, {}},
        {"a zero direction hits nothing", {0, 0, 0}, {0, 0, 0}, unlimited, kAllLayers, nullptr, 0, {}},
    };
    RayScene scene;
    for (const NearestCase& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        const bool found = scene.engine.Physics().Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask);
        if (c.expected == nullptr) {
            EXPECT_FALSE(found) << "hit " << (hit.node ? hit.node->Name() : "?");
            continue;
        }
        // Ends the whole test on a miss, since the next lines dereference the hit.
        ASSERT_TRUE(found);
        EXPECT_EQ(hit.node->Name(), c.expected);
        EXPECT_EQ(&hit.collider->GetNode(), hit.node.Get());
        EXPECT_NEAR(hit.distance, c.distance, kTolerance);
        // The direction is normalised first: for (0, 0, 7) and distance 4.5 the point is at z 4.5,
        // not 31.5. The zero direction does not get here, as its row expects no hit.
        const glm::vec3 expectedPoint = c.origin + glm::normalize(c.direction) * c.distance;
        EXPECT_NEAR(glm::distance(hit.point, expectedPoint), 0.0f, kTolerance);
        EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0.0f, kTolerance);
    }
}

struct Expected {
    std::string node;
    float distance;
};

// Reduces the hits to name and distance in the order RaycastAll gave them, so that ExpectHits also
// checks the sorting. The mask comes before the distance here so that callers can leave the
// distance out; RaycastAll takes them the other way round.
std::vector<Expected> AllHits(PhysicsWorld& world, const glm::vec3& origin, const glm::vec3& direction,
                              LayerMask mask, float maxDistance = PhysicsWorld::kUnlimited) {
    std::vector<RaycastHit> hits;
    world.RaycastAll(origin, direction, hits, maxDistance, mask);
    std::vector<Expected> named;
    for (const RaycastHit& hit : hits) {
        named.push_back({hit.node->Name(), hit.distance});
    }
    return named;
}

void ExpectHits(const std::vector<Expected>& actual, const std::vector<Expected>& expected) {
    // Leaves this helper when the counts differ, so the loop cannot index past the shorter list;
    // the calling test goes on to its next check.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].node, expected[i].node) << "hit " << i;
        EXPECT_NEAR(actual[i].distance, expected[i].distance, kTolerance) << "hit " << i;
    }
}

TEST(RaycastTest, EveryHitAlongTheRayNearestFirst) {
    RayScene scene;
    PhysicsWorld& world = scene.engine.Physics();
    ExpectHits(AllHits(world, {0, 0, 0}, {0, 0, 1}, kAllLayers), {{"Zone", 2.5f}, {"Near", 4.5f}, {"Far", 9.0f}});
    // Back faces count from this side: 20 - 11 = 9 for Far, 20 - 5.5 = 14.5 for Near, 20 - 3.5 =
    // 16.5 for Zone, and the capsule's side at z -19.5 gives 39.5.
    ExpectHits(AllHits(world, {0, 0, 20}, {0, 0, -1}, kAllLayers), {{"Far", 9.0f}, {"Near", 14.5f}, {"Zone", 16.5f}, {"Pillar", 39.5f}});
    ExpectHits(AllHits(world, {0, 0, 0}, {0, 0, 1}, LayerMask{1u << kProps}), {{"Near", 4.5f}, {"Far", 9.0f}});
    ExpectHits(AllHits(world, {0, 0, 0}, {0, 0, 1}, kAllLayers, 5.0f), {{"Zone", 2.5f}, {"Near", 4.5f}});
    // Starts inside Zone, which spans z 2.5 to 3.5, so Zone is not among the hits.
    ExpectHits(AllHits(world, {0, 0, 3}, {0, 0, 1}, kAllLayers), {{"Near", 1.5f}, {"Far", 6.0f}});
    ExpectHits(AllHits(world, {0, 5, 0}, {0, 0, 1}, kAllLayers), {});
}

// A shoulder that swings its arm (a trigger box hanging below it) and a body that walks, posed from
// a table frame by frame in Update, as an animator would.
class Swing : public Component {
public:
    struct Pose {
        float shoulderDegrees;
        float bodyZ;
    };
    Swing(Node& shoulder, std::vector<Pose> poses) : _shoulder(shoulder), _poses(std::move(poses)) {}

protected:
    void Update() override {
        // Takes one pose per update and holds the last once the table runs out: with five poses,
        // the sixth update gets min(5, 4) = 4. The table needs at least one pose, as size() - 1
        // wraps round on an empty one.
        const Pose& pose = _poses[std::min(_frame++, _poses.size() - 1)];
        GetNode().SetLocalPosition({0, 0, pose.bodyZ});
        _shoulder.SetLocalRotation(glm::angleAxis(glm::radians(pose.shoulderDegrees), glm::vec3(0, 0, 1)));
    }

private:
    Node& _shoulder;
    std::vector<Pose> _poses;
    std::size_t _frame = 0;
};

TEST(RaycastTest, RaysFollowBonesMovedEveryFrame) {
    struct Row {
        Swing::Pose pose;
        bool hitsAtHip;       // the ray at the height the hanging arm covers
        bool hitsBeside;      // the ray where the raised arm reaches out to the side
        float distance;
    };
    // The arm hangs from y 1.5 down to 0.5 at rest; a quarter turn about z raises it along +x.
    const Row rows[] = {
        {{0, 10}, true, false, 9.9f},
        {{45, 10}, false, false, 0},
        {{90, 10}, false, true, 9.9f},
        {{90, 12}, false, true, 11.9f},
        {{0, 14}, true, false, 13.9f},
    };
    Engine engine;
    Scene& level = engine.Scenes().CreateScene("Level", 1);
    Node& body = level.CreateNode("Zombie");
    Node& shoulder = body.CreateChild("Shoulder");
    shoulder.SetLocalPosition({0, 1.5f, 0});
    shoulder.SetLayer(kZones);
    BoxCollider& arm = shoulder.AddComponent<BoxCollider>();
    // Puts the pivot at the arm's top end. Turned by 90 degrees the arm covers x 0 to 1 at y 1.5,
    // where the ray at x 0.8 meets it. At 45 degrees both rays miss: they pass about 0.5 and 0.57
    // from the arm's axis, against a half thickness of 0.1.
    arm.center = {0, -0.5f, 0};
    arm.size = {0.2f, 1, 0.2f};
    arm.isTrigger = true;
    std::vector<Swing::Pose> poses;
    for (const Row& row : rows) {
        poses.push_back(row.pose);
    }
    body.AddComponent<Swing>(shoulder, poses);

    const LayerMask zones{1u << kZones};
    for (const Row& row : rows) {
        // Frames and rows advance together, so no other frame may run before this loop: it would
        // use up a pose. The casts come after the frame and must see the pose set in it.
        engine.RunFrame(kFrame);
        SCOPED_TRACE(testing::Message() << "shoulder " << row.pose.shoulderDegrees << ", body at " << row.pose.bodyZ);
        RaycastHit hit;
        const bool atHip = engine.Physics().Raycast({0, 0.8f, 0}, {0, 0, 1}, hit, PhysicsWorld::kUnlimited, zones);
        EXPECT_EQ(atHip, row.hitsAtHip);
        if (atHip) {
            EXPECT_NEAR(hit.distance, row.distance, kTolerance);
            EXPECT_EQ(hit.node.Get(), &shoulder);
        }
        const bool beside = engine.Physics().Raycast({0.8f, 1.5f, 0}, {0, 0, 1}, hit, PhysicsWorld::kUnlimited, zones);
        EXPECT_EQ(beside, row.hitsBeside);
        if (beside) {
            EXPECT_NEAR(hit.distance, row.distance, kTolerance);
        }
    }
}

}  // namespace
}  // namespace engine
