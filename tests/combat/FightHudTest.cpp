// The fight screen's truths on the shipped levels, in process: the markers that point to attackers
// out of sight, and one stage dot per stage of the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "combat/CameraMover.h"
#include "combat/EnemyController.h"
#include "combat/LevelDesignController.h"
#include "combat/LoomCameraShake.h"
#include "combat/PlayerCharacterContainer.h"
#include "combat/ShootState.h"
#include "combat/ShootableTrigger.h"
#include "combat/ShootingPanel.h"
#include "combat/StageData.h"
#include "core/GlobalStateMachine.h"
#include "data/GameConfigs.h"
#include "engine/math/Quaternions.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "screens/UIRootCanvas.h"
#include "support/BootedGameFixture.h"

namespace Tarnwick {
namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

glm::vec3 ZoneCentre(const ShootableTrigger& zone) {
    const auto* box = zone.GetNode().GetComponent<engine::BoxCollider>();
    return box != nullptr ? zone.GetNode().TransformPoint(box->center) : zone.GetNode().Position();
}

// The game booted on the level at `levelIndex` of the list, in a fight of its first stage with
// nobody woken by the waves.
class FightHudTest : public zm::test::BootedGameFixture {
protected:
    void StartFight(int levelIndex) {
        storage.SetInt("levelIndex", levelIndex);
        game = &Boot();
        ASSERT_TRUE(RunUntil("LobbyState"));
        data = &game->GetSM()->StatesData();
        level = data->LevelController.Get();
        ASSERT_NE(level, nullptr);
        game->GetSM()->Enter<ShootState>(true);
        level->StopSpawn();
        Frames(30);  // the camera settles behind the character
    }

    nlohmann::ordered_json Hud() {
        nlohmann::ordered_json state;
        engine.DumpSections().WriteTo(state);
        return state["hud"];
    }

    // A zombie of the first stage, up and attacking where the test puts it.
    EnemyController& Attacker() {
        EnemyController& zombie = *level->Stages[0].EnemiesGroup.Enemies.front();
        zombie.Activate();
        Frames(40);
        zombie.SetMoving(false);
        zombie.GetNode().GetComponent<engine::NavMeshAgent>()->SetEnabled(false);
        zombie.SetAttaking(true);
        return zombie;
    }

    // A point on the ground `distance` from the character, `yaw` degrees right of the stage's facing.
    glm::vec3 AroundCharacter(float yaw, float distance) const {
        const engine::Node& point = *level->Stages[0].EndRunPoint;
        const glm::vec3 facing = engine::Quaternions::AngleAxis(yaw, kUp) * point.Forward();
        return Character() + glm::normalize(glm::vec3(facing.x, 0.0f, facing.z)) * distance;
    }
    glm::vec3 Character() const { return data->PlayerCharacter->GetNode().Position(); }
    const engine::Node& Camera() const { return data->CameraMover->Camera->GetNode(); }

    int IndexOf(const EnemyController& zombie) const {
        int index = 0;
        for (const auto& handle : data->EnemiesOnScene) {
            if (handle.Get() == &zombie) {
                return index;
            }
            index += handle ? 1 : 0;
        }
        return -1;
    }

    Game* game = nullptr;
    BetweenStatesData* data = nullptr;
    LevelDesignController* level = nullptr;
};

// The camera's ray through the character, a metre past it, hides a zombie; so do places beyond
// either of the view's turning limits. Each has its marker, pointing its way, until it is in view.
TEST_F(FightHudTest, AttackersOutOfSightHaveAMarkerPointingTheirWayUntilInView) {
    StartFight(0);
    EnemyController& zombie = Attacker();
    const glm::vec3 past = Character() - Camera().Position();
    struct Case {
        const char* where;
        glm::vec3 position;
        float minDirection, maxDirection;
    };
    const Case cases[] = {
        {"behind the character", Character() + glm::normalize(glm::vec3(past.x, 0.0f, past.z)), -180.0f, 0.0f},
        {"beyond the left limit", AroundCharacter(-95.0f, 4.0f), 135.0f, 225.0f},
        {"beyond the right limit", AroundCharacter(85.0f, 4.0f), -45.0f, 45.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        zombie.GetNode().SetPosition(c.position);
        Frames(2);
        const nlohmann::ordered_json markers = Hud()["edgeMarkers"];
        ASSERT_EQ(markers.size(), 1u) << markers;
        EXPECT_EQ(markers[0]["enemy"], IndexOf(zombie));
        float direction = markers[0]["direction"].get<float>();
        direction += direction < c.minDirection ? 360.0f : 0.0f;
        EXPECT_GE(direction, c.minDirection);
        EXPECT_LE(direction, c.maxDirection);
        // The marker stands whole on the screen, beside the edge it points to.
        const ShootingPanel& panel = game->GetUIRoot()->GetPanel<ShootingPanel>();
        const engine::Node& node = *panel.Markers()->Markers().front().node;
        const engine::ScreenRect shown = engine::ScreenRect::Of(*node.GetComponent<engine::RectTransform>());
        const glm::vec2 screen(engine.GetInput().ScreenSize());
        EXPECT_TRUE(shown.visible);
        EXPECT_TRUE((engine::Rect{0.0f, 0.0f, screen.x, screen.y}.Contains(shown.rect.Min())));
        EXPECT_TRUE((engine::Rect{0.0f, 0.0f, screen.x, screen.y}.Contains(shown.rect.Max())));
    }
    // In front of the camera, in the street: seen, so no marker.
    zombie.GetNode().SetPosition(AroundCharacter(0.0f, 6.0f));
    Frames(2);
    EXPECT_TRUE(Hud()["edgeMarkers"].empty());
    // Out of sight again, but no longer attacking: no marker either.
    zombie.GetNode().SetPosition(AroundCharacter(-95.0f, 4.0f));
    zombie.SetAttaking(false);
    Frames(2);
    EXPECT_TRUE(Hud()["edgeMarkers"].empty());
}

// Through an attack, as the zombie bends forward and swings its arms, the ray from the camera through
// the centre of each of its zones (where the player puts the ring) meets that zombie first, so the
// ring turns red over every zone, arms included.
TEST_F(FightHudTest, TheRingFindsEveryZoneOfAZombieBendingToAttack) {
    StartFight(0);
    EnemyController& zombie = Attacker();
    const glm::vec3 ahead = Camera().Forward();
    zombie.GetNode().SetPosition(Camera().Position() + glm::normalize(glm::vec3(ahead.x, 0.0f, ahead.z)) * 4.0f -
                                 glm::vec3(0.0f, Camera().Position().y - Character().y, 0.0f));
    std::vector<glm::vec3> first;
    for (const ShootableTrigger* zone : zombie.ShootableTriggers()) {
        first.push_back(ZoneCentre(*zone));
    }
    float moved = 0.0f;
    for (int frame = 0; frame < 150; frame += 3) {
        Frames(3);
        for (std::size_t i = 0; i < zombie.ShootableTriggers().size(); ++i) {
            const ShootableTrigger& zone = *zombie.ShootableTriggers()[i];
            const glm::vec3 centre = ZoneCentre(zone);
            moved = std::max(moved, glm::length(centre - first[i]));
            engine::RaycastHit hit;
            ASSERT_TRUE(engine.Physics().Raycast(Camera().Position(), glm::normalize(centre - Camera().Position()), hit,
                                                 100.0f, game->gameConfigs->ShootTriggerLayer))
                << zone.GetNode().Parent()->Name() << " at frame " << frame;
            const auto* found = hit.node ? hit.node->GetComponent<ShootableTrigger>() : nullptr;
            const auto& mine = zombie.ShootableTriggers();
            EXPECT_TRUE(found != nullptr && std::find(mine.begin(), mine.end(), found) != mine.end())
                << zone.GetNode().Parent()->Name() << " at frame " << frame;
        }
    }
    EXPECT_GT(moved, 0.2f) << "the attack did not move a zone far enough to tell";
    EXPECT_GT(data->PlayerCharacter->Health().Blows(), 0) << "no attack was played";
}

// A zombie that comes into the camera fades out rather than filling the screen, and shows whole
// again once it is a step away.
TEST_F(FightHudTest, AZombieAtTheCameraFadesOutAndBackWhenItStepsAway) {
    StartFight(0);
    EnemyController& zombie = Attacker();
    std::vector<engine::MeshRenderer*> renderers;
    zombie.GetNode().GetComponentsInChildren(renderers);
    ASSERT_FALSE(renderers.empty());
    const auto mostOpaque = [&renderers] {
        float alpha = 0.0f;
        for (const engine::MeshRenderer* renderer : renderers) {
            alpha = std::max(alpha, renderer->color.A);
        }
        return alpha;
    };
    const glm::vec3 ahead = Camera().Forward();
    const glm::vec3 flat = glm::normalize(glm::vec3(ahead.x, 0.0f, ahead.z));
    const glm::vec3 ground(0.0f, Character().y - Camera().Position().y, 0.0f);
    struct Case {
        float distance;
        float minAlpha, maxAlpha;
    };
    for (const Case& c : {Case{0.2f, 0.0f, 0.05f}, Case{0.9f, 0.05f, 0.95f}, Case{3.0f, 1.0f, 1.0f}}) {
        zombie.GetNode().SetPosition(Camera().Position() + flat * c.distance + ground);
        Frames(2);
        EXPECT_GE(mostOpaque(), c.minAlpha) << c.distance;
        EXPECT_LE(mostOpaque(), c.maxAlpha) << c.distance;
    }
}

struct DotsCase {
    int levelIndex;
    int stages;
};

void PrintTo(const DotsCase& c, std::ostream* os) {
    *os << "level " << c.levelIndex + 1 << ", " << c.stages << " stages";
}

class StageDotsTest : public FightHudTest, public ::testing::WithParamInterface<DotsCase> {};

// One dot per stage: the first stage under way, then the last with those before it cleared, then
// the last with its group dead.
TEST_P(StageDotsTest, TheDotsCountTheLevelsStagesAndFillTheClearedOnes) {
    const DotsCase c = GetParam();
    StartFight(c.levelIndex);
    ASSERT_EQ(static_cast<int>(level->Stages.size()), c.stages);
    EXPECT_EQ(Hud()["stageDots"], (nlohmann::ordered_json{{"count", c.stages}, {"current", 0}, {"cleared", 0}}));
    const int last = c.stages - 1;
    level->CurrentPlayerStage = last;
    Frames(2);
    EXPECT_EQ(Hud()["stageDots"], (nlohmann::ordered_json{{"count", c.stages}, {"current", last}, {"cleared", last}}));
    level->Stages[static_cast<std::size_t>(last)].EnemiesGroup.Enemies.clear();
    Frames(2);
    EXPECT_EQ(Hud()["stageDots"]["cleared"], c.stages);
    // As many dots shown as stages, evenly spaced along the plate.
    engine::Node& plate = game->GetUIRoot()->GetPanel<ShootingPanel>().Dots()->GetNode();
    std::vector<float> xs;
    for (int dot = 0; dot < 5; ++dot) {
        const engine::Node* node = plate.FindInChildren("Stage" + std::to_string(dot), true);
        ASSERT_NE(node, nullptr);
        if (node->ActiveSelf()) {
            xs.push_back(engine::ScreenRect::Of(*node->GetComponent<engine::RectTransform>()).center.x);
        }
    }
    ASSERT_EQ(static_cast<int>(xs.size()), c.stages);
    for (std::size_t i = 2; i < xs.size(); ++i) {
        EXPECT_NEAR(xs[i] - xs[i - 1], xs[1] - xs[0], 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, StageDotsTest, ::testing::Values(DotsCase{0, 2}, DotsCase{6, 4}),
                         [](const auto& each) { return "Stages" + std::to_string(each.param.stages); });

}  // namespace
}  // namespace Tarnwick
