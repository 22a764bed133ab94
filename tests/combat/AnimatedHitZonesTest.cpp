// The shipped zombie's hit zones ride its animated bones: a shot ray aimed where a zone is in a frame
// hits that zone, and the zones really move while the walk plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Node.h"
#include "support/GameTestFixture.h"

namespace Tarnwick {
namespace {

class AnimatedHitZonesTest : public zm::test::GameTestFixture {};

glm::vec3 ZoneCentre(const engine::BoxCollider& zone) {
    return zone.GetNode().TransformPoint(zone.center);
}

TEST_F(AnimatedHitZonesTest, RaysHitTheZonesWhereTheWalkHasCarriedThem) {
    const engine::Node* skin = Content().Templates().Find("templates/enemies/skins/Walker_A.json");
    ASSERT_NE(skin, nullptr);
    engine.Scenes().SetActiveScene(engine.Scenes().CreateScene("Street", 1));
    engine::Node& zombie = engine.Scenes().Instantiate(*skin);
    auto* animator = zombie.GetComponentInChildren<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    animator->SetBool("IsMoving", true);

    std::vector<engine::BoxCollider*> zones;
    zombie.GetComponentsInChildren(zones);
    ASSERT_GE(zones.size(), 6u);
    // Legs and arms swing with the walk: the lowest zones of each side are the shins.
    engine::BoxCollider* shin = zones.front();
    for (engine::BoxCollider* zone : zones) {
        if (ZoneCentre(*zone).y < ZoneCentre(*shin).y) {
            shin = zone;
        }
    }

    Frames(2);
    const glm::vec3 first = ZoneCentre(*shin);
    float moved = 0.0f;
    // A row a third of a second apart: aim from the side at the shin's centre of that frame.
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        Frames(20);
        const glm::vec3 centre = ZoneCentre(*shin);
        moved = std::max(moved, glm::length(centre - first));
        const glm::vec3 origin = centre + glm::vec3(-5.0f, 0.0f, 0.0f);
        engine::RaycastHit hit;
        ASSERT_TRUE(engine.Physics().Raycast(origin, glm::vec3(1.0f, 0.0f, 0.0f), hit));
        EXPECT_EQ(hit.collider, shin) << "hit " << hit.node->Name() << " at " << hit.distance;
    }
    // Further than the zone is wide, so a zone left at an old pose would have been missed.
    EXPECT_GT(moved, 0.2f) << "the walk did not move the shin far enough to tell";
}

}  // namespace
}  // namespace Tarnwick
