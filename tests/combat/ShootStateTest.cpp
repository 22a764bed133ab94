// The fight: the pure rules of pellets and aiming, the hit marker, and fights on the shipped first
// level driven by a scripted finger through real ray casts.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <vector>

#include <glm/glm.hpp>

#include "combat/CameraMover.h"
#include "combat/EnemyController.h"
#include "combat/IShootable.h"
#include "combat/LevelDesignController.h"
#include "combat/LoomCameraShake.h"
#include "combat/ShootState.h"
#include "combat/ShootableTrigger.h"
#include "combat/ShootingPanel.h"
#include "combat/ShotRules.h"
#include "core/CharacterRunState.h"
#include "core/GlobalStateMachine.h"
#include "data/CoinsController.h"
#include "data/GameConfigs.h"
#include "engine/math/Quaternions.h"
#include "engine/math/Vectors.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "screens/UIRootCanvas.h"
#include "support/LobbyFixture.h"

namespace Tarnwick {
namespace {

class Zone : public IShootable {
public:
    explicit Zone(BodyPart part) : _part(part) {}
    bool DealDamage(float, const glm::vec3&, BodyPart) override { return false; }
    BodyPart GetBodyPartType() const override { return _part; }

private:
    BodyPart _part;
};

TEST(ShotRulesTest, APelletTakesTheVitalZoneBehindTheLimbsItCrossed) {
    Zone head(BodyPart::Head);
    Zone torso(BodyPart::Torso);
    Zone arm(BodyPart::Other);
    Zone leg(BodyPart::Other);
    struct Case {
        std::vector<IShootable*> hits;
        int expected;
    };
    const Case cases[] = {
        {{}, -1},
        {{nullptr}, -1},
        {{&torso, &head}, 0},
        {{&arm, &torso}, 1},
        {{&arm, &leg}, 0},
        {{&arm, nullptr, &leg, &head, &torso}, 3},
        {{nullptr, &arm, &torso}, 2},
        {{nullptr, &leg, &arm}, 1},
        {{nullptr, nullptr, &head}, 2},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(ShotRules::ChooseHit(cases[i].hits), cases[i].expected) << "case " << i;
    }
}

// With a yaw range of 100 the view turns 50 degrees left and 30 right of the stage's direction;
// with a pitch range of 50, 25 down and 5 up. A drag that started turned already counts from there.
TEST(ShotRulesTest, DragsStopAtTheStageBoundsOnBothAxes) {
    const glm::vec3 stage{1.0f, 0.0f, 0.0f};
    const glm::vec3 turnedRight = engine::Quaternions::AngleAxis(20.0f, engine::Vectors::kUp) * stage;
    struct Yaw {
        glm::vec3 start;
        float d;
        bool accepted;
    };
    const Yaw yaws[] = {{stage, -49.0f, true},      {stage, -51.0f, false},    {stage, 29.0f, true},
                        {stage, 31.0f, false},      {turnedRight, 9.0f, true}, {turnedRight, 11.0f, false},
                        {turnedRight, -69.0f, true}};
    for (const Yaw& c : yaws) {
        EXPECT_EQ(ShotRules::AcceptYaw(c.start, c.d, stage, 100.0f), c.accepted) << c.d;
    }
    const glm::vec3 level{0.0f, 0.0f, 1.0f};
    const float pitches[][2] = {{4.0f, 1}, {6.0f, 0}, {-24.0f, 1}, {-26.0f, 0}};
    for (const auto& c : pitches) {
        EXPECT_EQ(ShotRules::AcceptPitch(level, c[0], level, 50.0f), c[1] != 0.0f) << c[0];
    }
}

class FightTest : public zm::test::LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        panel = &game->GetUIRoot()->GetPanel<ShootingPanel>();
    }
    ShootState& Fight() { return dynamic_cast<ShootState&>(*game->GetSM()->GetStateNamed("ShootState")); }
    engine::Node& CameraNode() { return data->CameraMover->Camera->GetNode(); }
    EnemyController& FirstAwake() {
        for (int i = 0; i < kEnoughFrames; ++i) {
            for (const auto& zombie : level->Stages[0].EnemiesGroup.Enemies) {
                if (zombie->IsActivated) {
                    return *zombie;
                }
            }
            Frames(1);
        }
        ADD_FAILURE() << "nobody woke";
        return *level->Stages[0].EnemiesGroup.Enemies.front();
    }
    static ShootableTrigger& Torso(EnemyController& zombie) {
        for (ShootableTrigger* zone : zombie.ShootableTriggers()) {
            if (zone->BodyPart == BodyPart::Torso) {
                return *zone;
            }
        }
        return *zombie.ShootableTriggers().front();
    }
    // The screen drag that turns the view by these degrees (right and up positive).
    glm::vec2 DragFor(float yaw, float pitch) {
        const glm::vec2 screen(engine.GetInput().ScreenSize());
        const float speed = game->gameConfigs->CameraRotationSpeed;
        return {yaw / speed * screen.x, pitch / speed * screen.y};
    }

    ShootingPanel* panel = nullptr;
};

// The finger drags the view onto a zombie that stands still and stays down: the aim marker turns,
// shots fire at the weapon's rate, pellets land through real ray casts and the zombie dies.
TEST_F(FightTest, ADragAimsAndAHoldKillsAZombieThroughRealRayCasts) {
    game->GetSM()->Enter<ShootState>(true);
    EnemyController& zombie = FirstAwake();
    zombie.SetMoving(false);
    Frames(10);
    EXPECT_FALSE(Fight().IsPointingOnEnemy());
    // The camera looks over the shoulder and swings round the character as the view turns, so a
    // second drag corrects what the first left.
    const glm::vec3 aim = Torso(zombie).GetNode().Position() + glm::vec3(0.0f, 0.25f, 0.0f);
    for (int drag = 0; drag < 3; ++drag) {
        const glm::vec3 forward = CameraNode().Forward();
        const glm::vec3 to = glm::normalize(aim - CameraNode().Position());
        const float yaw = engine::Vectors::SignedAngle(glm::vec3(forward.x, 0, forward.z),
                                                       glm::vec3(to.x, 0, to.z), engine::Vectors::kUp);
        const float pitch = glm::degrees(std::asin(to.y)) - glm::degrees(std::asin(forward.y));
        Drag(glm::vec2(270.0f, 300.0f), glm::vec2(270.0f, 300.0f) + DragFor(yaw, pitch), 20);
        Frames(20);
    }
    EXPECT_TRUE(Fight().IsPointingOnEnemy());
    EXPECT_LT(panel->Aim()->color.G, 0.5f);  // the in-target red
    pointer.Press(glm::vec2(270.0f, 300.0f));
    for (int i = 0; i < 30 * 60 && !zombie.IsKilled; ++i) {
        Frames(1);
    }
    pointer.Release();
    Frames(1);
    EXPECT_TRUE(zombie.IsKilled);
    EXPECT_GT(Fight().Hits(), 0);
}

// The hit marker stays until KillmarkTime of real time after the last hit.
TEST_F(FightTest, TwoHitMarkersKeepTheMarkerOnUntilKillmarkTimeAfterTheLast) {
    game->GetSM()->Enter<ShootState>(true);
    Frames(2);
    const float killmark = game->gameConfigs->KillmarkTime;
    panel->TriggerKillmark();
    const float first = engine.GetTime().RealtimeSinceStartup();
    Frames(3);
    panel->TriggerKillmark();
    float hiddenAt = 0.0f;
    for (int i = 0; i < 60 && hiddenAt == 0.0f; ++i) {
        Frames(1);
        if (!panel->IsKillmarkShown()) {
            hiddenAt = engine.GetTime().RealtimeSinceStartup();
        }
    }
    EXPECT_NEAR(hiddenAt - first, killmark + 3 * kFrame, 1.5f * kFrame);
}

// The stage's last death: 0.3 s later the coins fly in and are credited and saved, then the
// character runs on to the next stage.
TEST_F(FightTest, ClearingTheFirstStageCollectsItsCoinsAndRunsOn) {
    const std::int32_t before = game->mainSB.coins;
    game->mainSB.boughtWeapons = 3;  // the tutorial's purchase is free, and so would be the reward
    game->GetSM()->Enter<ShootState>(true);
    const std::int32_t reward = LevelDesignController::StageReward(*game->gameConfigs, game->mainSB);
    const auto zombies = level->Stages[0].EnemiesGroup.Enemies;
    for (const auto& handle : zombies) {
        for (int i = 0; i < kEnoughFrames && !handle->IsActivated; ++i) {
            Frames(1);
        }
        Torso(*handle).DealDamage(1e6f, Torso(*handle).GetNode().Position(), BodyPart::Torso);
    }
    EXPECT_GT(data->CoinsController->OnGround(), 0);
    ASSERT_TRUE(RunUntil("CharacterRunState", 3 * 60));
    EXPECT_EQ(level->CurrentPlayerStage, 1);
    EXPECT_EQ(game->mainSB.coins, before + reward);
    EXPECT_EQ(storage.GetInt("coins"), before + reward);
    // The rig went back to the boot scene with the fight's pivots gone.
    EXPECT_EQ(data->CameraMover->GetNode().Parent(), nullptr);
}

// At every screen shape a damage number stands 100 canvas units above the hit as the screen shows
// it, inside the view, and draws beneath the coin counter and the health display, which are whole
// on the screen.
TEST_F(FightTest, DamageNumbersStandAboveTheHitInsideTheViewAndBeneathTheCounters) {
    game->GetSM()->Enter<ShootState>(true);
    Frames(30);
    engine::Node& screen = panel->GetNode();
    engine::Node* layer = panel->NumbersLayer();
    ASSERT_EQ(layer->Parent(), &screen);
    const auto drawnAt = [&screen](const engine::Node* node) {
        const auto& children = screen.Children();
        return std::find_if(children.begin(), children.end(), [node](const auto& c) { return c.get() == node; }) -
               children.begin();
    };
    const glm::ivec2 shapes[] = {{540, 960}, {1080, 1920}, {1080, 2340}, {1440, 3200}, {768, 1024}};
    for (const glm::ivec2& shape : shapes) {
        SCOPED_TRACE(::testing::Message() << shape.x << "x" << shape.y);
        engine.GetInput().SetScreenSize(shape);
        Frames(2);
        const engine::Camera& world = *data->CameraMover->Camera;
        // A hit in the street ahead, a little below the view's centre.
        const glm::vec3 hit = CameraNode().Position() + CameraNode().Forward() * 8.0f - CameraNode().Up() * 1.0f;
        panel->SpawnDamageNumber(12, hit);
        engine::Node& number = *layer->Children().back();
        Frames(1);
        const glm::vec2 hitOnScreen(world.WorldToScreenPoint(hit));
        const float pixelsPerUnit = static_cast<float>(shape.y) / game->GetUIRoot()->Canvas()->Size().y;
        const engine::ScreenRect shown = engine::ScreenRect::Of(*number.GetComponent<engine::RectTransform>());
        ASSERT_TRUE(shown.visible);
        // Each number strays a little at random, so a burst's numbers do not stack.
        EXPECT_NEAR(shown.center.x, hitOnScreen.x, ShootingPanel::kNumberSpreadX * pixelsPerUnit + 2.0f);
        EXPECT_NEAR(shown.center.y, hitOnScreen.y + ShootingPanel::kNumberRaise * pixelsPerUnit,
                    ShootingPanel::kNumberSpreadY * pixelsPerUnit + 2.0f);
        const engine::Rect view{0.0f, 0.0f, static_cast<float>(shape.x), static_cast<float>(shape.y)};
        EXPECT_TRUE(view.Contains(shown.rect.Min()) && view.Contains(shown.rect.Max()));
        for (const char* counter : {"MoneyBar", "Health"}) {
            const engine::Node* node = screen.FindInChildren(counter);
            ASSERT_NE(node, nullptr) << counter;
            EXPECT_LT(drawnAt(layer), drawnAt(node)) << counter;
            const engine::Rect plate = engine::ScreenRect::Of(*node->GetComponent<engine::RectTransform>()).rect;
            EXPECT_TRUE(plate.Max().y < shown.rect.Min().y || plate.Min().y > shown.rect.Max().y ||
                        plate.Max().x < shown.rect.Min().x || plate.Min().x > shown.rect.Max().x)
                << counter << " overlaps the number";
            EXPECT_TRUE(view.Contains(plate.Min()) && view.Contains(plate.Max())) << counter << " is cut off";
        }
    }
}

// A loss freezes the zombies on the field; none still asleep or queued comes up afterwards, and
// none caught rising walks off once its rise ends.
TEST_F(FightTest, AfterALossNoFrozenZombieRisesOrWalks) {
    game->GetSM()->Enter<ShootState>(true);
    FirstAwake();
    Frames(20);  // the next one is rising: shown, not yet walking
    ASSERT_TRUE(game->GetSM()->LoseLevel().empty());
    struct Frozen {
        engine::Handle<EnemyController> zombie;
        bool shown;
        glm::vec3 position;
    };
    std::vector<Frozen> frozen;
    for (const auto& zombie : data->EnemiesOnScene) {
        frozen.push_back({zombie, zombie->GetNode().ActiveSelf(), zombie->GetNode().Position()});
    }
    ASSERT_GT(std::count_if(frozen.begin(), frozen.end(), [](const Frozen& f) { return !f.shown; }), 0);
    Frames(10 * 60);
    EXPECT_TRUE(game->GetSM()->IsActive("LoseState"));
    for (const Frozen& f : frozen) {
        ASSERT_TRUE(f.zombie);
        EXPECT_EQ(f.zombie->GetNode().ActiveSelf(), f.shown);
        EXPECT_FALSE(f.zombie->IsActivated);
        EXPECT_LT(glm::length(f.zombie->GetNode().Position() - f.position), 0.05f);
    }
    EXPECT_EQ(level->ToWakeCount(), 0);
}

}  // namespace
}  // namespace Tarnwick
