// What a player relies on in a fight: the shots go through the ring as the screen shows it, a flick
// turns the view as far as the limit, weapons fire at their written rate, a zombie that arrives
// attacks, and zombies are sized for the weapon the board restored.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "combat/CameraMover.h"
#include "combat/EnemyController.h"
#include "combat/LevelDesignController.h"
#include "combat/LoomCameraShake.h"
#include "combat/PlayerCharacterContainer.h"
#include "combat/ShootState.h"
#include "combat/ShootableTrigger.h"
#include "combat/ShotRules.h"
#include "core/GlobalStateMachine.h"
#include "core/LoadLevelState.h"
#include "core/LobbyState.h"
#include "data/GameConfigs.h"
#include "data/WeaponData.h"
#include "data/WeaponsDataContainer.h"
#include "engine/math/Quaternions.h"
#include "engine/math/Vectors.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiElementLookup.h"
#include "support/LobbyFixture.h"

namespace Tarnwick {
namespace {

float DegreesBetween(const glm::vec3& a, const glm::vec3& b) {
    return glm::degrees(std::acos(glm::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

// A drag step past a limit goes to the limit (50 left, 30 right, 25 down, 5 up), from wherever the
// last accepted step left it; inside the limits it is taken as it is.
TEST(ShotRulesTest, AStepPastALimitStopsAtTheLimit) {
    const glm::vec3 stage{1.0f, 0.0f, 0.0f};
    struct Case {
        float last;
        float d;
        float yaw;
    };
    const Case yaws[] = {{0.0f, -80.0f, -50.0f}, {0.0f, 60.0f, 30.0f}, {10.0f, -80.0f, -50.0f},
                         {-20.0f, 70.0f, 30.0f}, {0.0f, 20.0f, 20.0f}};
    for (const Case& c : yaws) {
        EXPECT_NEAR(ShotRules::ClampYaw(stage, c.last, c.d, stage, 100.0f), c.yaw, 0.01f) << c.last << " " << c.d;
    }
    const glm::vec3 level{0.0f, 0.0f, 1.0f};
    const Case pitches[] = {{0.0f, -41.7f, -25.0f}, {0.0f, 20.0f, 5.0f}, {3.0f, -30.0f, -25.0f}, {0.0f, -10.0f, -10.0f}};
    for (const Case& c : pitches) {
        EXPECT_NEAR(ShotRules::ClampPitch(level, c.last, c.d, level, 50.0f), c.yaw, 0.01f) << c.last << " " << c.d;
    }
}

class FairFightTest : public zm::test::LobbyFixture {
protected:
    ShootState& Fight() { return dynamic_cast<ShootState&>(*game->GetSM()->GetStateNamed("ShootState")); }
    engine::Camera& WorldCamera() { return *data->CameraMover->Camera; }
    PlayerCharacterContainer& Character() { return *data->PlayerCharacter; }
    // A fresh fight, entered from the lobby as the start button does.
    void EnterFight() {
        game->GetSM()->Enter<LobbyState>();
        game->GetSM()->Enter<ShootState>(true);
    }
    // The zombies stand still where they are, so nothing ends the fight.
    void Freeze() {
        for (const auto& zombie : data->EnemiesOnScene) {
            if (zombie && zombie->IsActivated) {
                zombie->Deactivate();
            }
        }
    }
};

// On every screen shape the centre ray goes from the camera through the ring's centre where the
// canvas lays it out, and the character's aim target lies on that ray.
TEST_F(FairFightTest, TheShotsRayPassesThroughTheRingOnEveryScreenShape) {
    const glm::ivec2 shapes[] = {{540, 960}, {1080, 1920}, {1080, 2340}, {1440, 3200}, {768, 1024}};
    for (const glm::ivec2& shape : shapes) {
        engine.GetInput().SetScreenSize(shape);
        EnterFight();
        Frames(150);  // the aim target eases onto the ray
        const engine::UiElementLookup::Result ring = engine::UiElementLookup::FindVisible(engine.Scenes(), "Aim");
        ASSERT_EQ(ring.status, engine::UiElementLookup::Result::Status::Visible);
        // The ring sits below the view's centre, by more on taller screens.
        EXPECT_LT(ring.center.y, shape.y * 0.5f - 1.0f);
        const glm::vec3 origin = WorldCamera().GetNode().Position();
        const glm::vec3 throughRing = WorldCamera().ScreenToWorldPoint(glm::vec3(ring.center, 10.0f)) - origin;
        const ShootState::AimRay ray = Fight().CentreRay();
        EXPECT_LT(glm::distance(ray.origin, origin), 1e-4f);
        EXPECT_LT(DegreesBetween(ray.direction, throughRing), 0.1f) << shape.x << "x" << shape.y;
        const glm::vec3 aimTarget = Character().GetAimTarget().Position() - origin;
        EXPECT_LT(DegreesBetween(aimTarget, throughRing), 0.1f) << shape.x << "x" << shape.y;
        Freeze();
    }
}

// A fast flick down turns the view to the pitch limit in one step instead of leaving it level.
TEST_F(FairFightTest, AFastFlickDownGoesToThePitchLimit) {
    game->GetSM()->Enter<ShootState>(true);
    Frames(60);
    const glm::vec3 before = WorldCamera().GetNode().Forward();
    Drag(glm::vec2(270.0f, 800.0f), glm::vec2(270.0f, 300.0f), 1);
    const glm::vec3 after = WorldCamera().GetNode().Forward();
    const float down = glm::degrees(std::asin(before.y)) - glm::degrees(std::asin(after.y));
    EXPECT_NEAR(down, game->gameConfigs->VerticalRotationYAngle * 0.5f, 0.5f);
}

// Held for ten seconds, the fastest weapons fire at their written rate, at 60 and at 30 frames a
// second: the time past a shot counts towards the next.
TEST_F(FairFightTest, WeaponsFireAtTheirWrittenRate) {
    struct Case {
        WeaponType weapon;
        float frame;
    };
    const Case cases[] = {{WeaponType::UZI, 1.0f / 60.0f}, {WeaponType::UZI, 1.0f / 30.0f},
                          {WeaponType::P90, 1.0f / 60.0f}, {WeaponType::P90, 1.0f / 30.0f},
                          {WeaponType::MP5, 1.0f / 60.0f}, {WeaponType::MP5, 1.0f / 30.0f}};
    for (const Case& c : cases) {
        Character().CreateWeapon(c.weapon);
        EnterFight();
        // Up to the limit, over the zombies' heads.
        pointer.Press(glm::vec2(270.0f, 300.0f));
        engine.RunFrame(c.frame);
        pointer.MoveTo(glm::vec2(270.0f, 900.0f));
        const int start = Fight().Shots();
        const int frames = static_cast<int>(std::lround(10.0f / c.frame));
        for (int i = 0; i < frames; ++i) {
            engine.RunFrame(c.frame);
            Freeze();
        }
        pointer.Release();
        engine.RunFrame(c.frame);
        ASSERT_EQ(game->GetSM()->ActiveStateName(), "ShootState");
        const float rate = (Fight().Shots() - start) / 10.0f;
        const float written = 1.0f / game->gameConfigs->WeaponsDataContainer->GetWeaponData(c.weapon)->ShootingRate;
        EXPECT_NEAR(rate, written, written * 0.02f) << static_cast<int>(c.weapon) << " at " << c.frame;
    }
}

// The game booted in the lobby of a level the save names, over the board the save holds.
class SavedGameFixture : public zm::test::LobbyFixture {
protected:
    void SetUp() override {
        zm::test::BootedGameFixture::SetUp();
        storage.SetInt("levelIndex", levelIndex);
        storage.SetInt("displayLevelIndex", levelIndex + 1);
        storage.SetInt("isPassedTutorial", 1);
        for (std::size_t i = 0; i < board.size(); ++i) {
            storage.SetInt(std::to_string(i) + "CELL_PREF", static_cast<int>(board[i]));
        }
        game = &Boot();
        ASSERT_TRUE(RunUntil("LobbyState"));
        data = &game->GetSM()->StatesData();
        level = data->LevelController.Get();
        ASSERT_NE(level, nullptr);
    }
    int levelIndex = 0;
    std::vector<WeaponType> board;
};

// Level 6 holds every kind. One at a time, 8 m ahead of the character, each walks to its stopping
// distance and within 2 s of getting there hits the character (the exploding kind bursts).
class LoneZombieTest : public SavedGameFixture {
protected:
    void SetUp() override {
        levelIndex = 5;
        SavedGameFixture::SetUp();
    }
};

TEST_F(LoneZombieTest, EachKindReachesItsStoppingDistanceAndAttacks) {
    PlayerCharacterContainer& character = *data->PlayerCharacter;
    const engine::Node& body = character.GetNode();
    const float stopping = game->gameConfigs->StoppingDistance;
    for (const std::string kind : {"Runner", "Walker", "Armored", "Exploder"}) {
        EnemyController* zombie = nullptr;
        for (const auto& handle : data->EnemiesOnScene) {
            if (handle && handle->Kind() == kind && !handle->IsKilled) {
                zombie = handle.Get();
                break;
            }
        }
        ASSERT_NE(zombie, nullptr) << kind;
        zombie->GetNode().SetPosition(body.Position() + body.Forward() * 8.0f);
        zombie->GetNode().SetActive(true);
        zombie->Activate();
        const float healthBefore = character.Health().CurrentHealth();
        int arrivedAt = -1;
        int hitAt = -1;
        for (int frame = 0; frame < 20 * 60 && hitAt < 0; ++frame) {
            Frames(1);
            glm::vec3 apart = zombie->GetNode().Position() - body.Position();
            apart.y = 0.0f;
            if (arrivedAt < 0 && (glm::length(apart) <= stopping + 0.05f || zombie->IsKilled)) {
                arrivedAt = frame;
            }
            if (character.Health().CurrentHealth() < healthBefore) {
                hitAt = frame;
            }
        }
        ASSERT_GE(arrivedAt, 0) << kind << " never came within its stopping distance";
        ASSERT_GE(hitAt, 0) << kind << " never hit";
        EXPECT_LE(hitAt - arrivedAt, 2 * 60) << kind;
        if (!zombie->IsKilled) {
            for (ShootableTrigger* zone : zombie->ShootableTriggers()) {
                zone->DealDamage(1e6f, zombie->GetNode().Position(), BodyPart::Torso);
                break;
            }
        }
        Frames(2);
    }
}

// The board in save.db holds an AK12: the first level after the launch sizes its zombies as the
// same level does once the board is known (a restart, as after reaching it from the level before).
class SavedAk12Test : public SavedGameFixture {
protected:
    void SetUp() override {
        levelIndex = 4;
        board = {WeaponType::AK12};
        SavedGameFixture::SetUp();
    }
    std::vector<float> Healths() const {
        std::vector<float> healths;
        for (const auto& zombie : data->EnemiesOnScene) {
            healths.push_back(zombie->DefaultHealth());
        }
        return healths;
    }
};

TEST_F(SavedAk12Test, AFreshLaunchSizesTheZombiesForTheSavedBoardsBestWeapon) {
    EXPECT_EQ(data->PlayerCharacter->GetCurrentWeaponType(), WeaponType::AK12);
    const std::vector<float> fresh = Healths();
    game->GetSM()->Enter<LoadLevelState>(LevelLoadingType::Restart);
    ASSERT_TRUE(RunUntil("LoadLevelState"));
    ASSERT_TRUE(RunUntil("LobbyState"));
    data = &game->GetSM()->StatesData();
    EXPECT_EQ(Healths(), fresh);
}

}  // namespace
}  // namespace Tarnwick
