// The fight hand on the shipped first level: its finger events go through the same pointer as a
// test's finger, and it sees only the screen.
#include <gtest/gtest.h>

#include <vector>

#include "app/FightRunner.h"
#include "combat/CameraMover.h"
#include "combat/EdgeMarkers.h"
#include "combat/EnemyController.h"
#include "combat/LevelDesignController.h"
#include "combat/LoomCameraShake.h"
#include "combat/PlayerCharacterContainer.h"
#include "combat/ShootState.h"
#include "combat/ShootingPanel.h"
#include "combat/StageData.h"
#include "combat/ZombieView.h"
#include "core/GlobalStateMachine.h"
#include "engine/math/Quaternions.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "screens/UIRootCanvas.h"
#include "data/WeaponType.h"
#include "support/LobbyFixture.h"

namespace zm::test {
namespace {

using app::FightRunner;

class FightRunnerTest : public LobbyFixture {
protected:
    // One frame: the hand looks at the last one and its finger moves the pointer for this one.
    FightRunner::Status Step(FightRunner& hand) {
        std::vector<engine::InputEvent> events;
        const FightRunner::Status status = hand.Step(events);
        for (const engine::InputEvent& event : events) {
            if (event.type == engine::InputEvent::Type::PointerDown) {
                pointer.Press(event.position);
            } else if (event.type == engine::InputEvent::Type::PointerMove) {
                pointer.MoveTo(event.position);
            } else if (event.type == engine::InputEvent::Type::PointerUp) {
                pointer.Release();
            }
        }
        Frames(1);
        return status;
    }
    void FreezeZombies() {
        for (const auto& zombie : data->EnemiesOnScene) {
            if (zombie && zombie->IsActivated) {
                zombie->Deactivate();
            }
        }
    }
};

// `aim` drags until what the screen showed at the point lies under the ring.
TEST_F(FightRunnerTest, AimBringsWhatTheScreenShowedThereUnderTheRing) {
    game->GetSM()->Enter<Tarnwick::ShootState>(true);
    Frames(60);
    const engine::Camera& camera = *data->CameraMover->Camera;
    const glm::vec2 point(380.0f, 390.0f);  // right of the ring and below it, within the limits
    const glm::vec3 world = camera.ScreenToWorldPoint(glm::vec3(point, 50.0f));
    FightRunner hand(engine, {});
    hand.Aim(point);
    int frames = 0;
    while (Step(hand) == FightRunner::Status::Running && frames < 600) {
        FreezeZombies();
        ++frames;
    }
    EXPECT_LT(frames, 600);
    Frames(20);  // the view eases behind the finger
    const std::optional<glm::vec2> ring = Tarnwick::ZombieView::Ring(*game->GetUIRoot());
    ASSERT_TRUE(ring.has_value());
    EXPECT_LT(glm::distance(glm::vec2(camera.WorldToScreenPoint(world)), *ring), 6.0f);
}

// A fight where nobody can come closer or be hit is stuck, and the hand says so after 30 s.
TEST_F(FightRunnerTest, AFightWithNothingHappeningIsSoftLockedAfterThirtySeconds) {
    game->GetSM()->Enter<Tarnwick::ShootState>(true);
    FightRunner hand(engine, {});
    hand.Fight(std::nullopt);
    const float start = engine.GetTime().TimeSinceStart();
    FightRunner::Status status = FightRunner::Status::Running;
    while (status == FightRunner::Status::Running && engine.GetTime().TimeSinceStart() - start < 40.0f) {
        FreezeZombies();
        status = Step(hand);
    }
    EXPECT_EQ(status, FightRunner::Status::SoftLocked);
    EXPECT_NEAR(engine.GetTime().TimeSinceStart() - start, FightRunner::kSoftLockSeconds, 1.0f);
}

// A zombie hitting the character from left of the view, where the screen does not show it, while
// another stands in plain sight and does not attack: the hand follows the edge marker, turns to the
// attacker and kills it first.
TEST_F(FightRunnerTest, AnAttackerOutOfSightIsTurnedToByItsMarkerAndKilledFirst) {
    game->GetSM()->Enter<Tarnwick::ShootState>(true);
    level->StopSpawn();
    Frames(30);
    const auto& group = level->Stages[0].EnemiesGroup.Enemies;
    Tarnwick::EnemyController& attacker = *group[0];
    Tarnwick::EnemyController& bystander = *group[1];
    const engine::Node& stage = *level->Stages[0].EndRunPoint;
    const glm::vec3 character = data->PlayerCharacter->GetNode().Position();
    const auto around = [&](float yaw, float distance) {
        const glm::vec3 way = engine::Quaternions::AngleAxis(yaw, glm::vec3(0, 1, 0)) * stage.Forward();
        return character + glm::normalize(glm::vec3(way.x, 0.0f, way.z)) * distance;
    };
    for (Tarnwick::EnemyController* zombie : {&attacker, &bystander}) {
        zombie->Activate();
    }
    Frames(40);
    for (Tarnwick::EnemyController* zombie : {&attacker, &bystander}) {
        zombie->SetMoving(false);
        zombie->GetNode().GetComponent<engine::NavMeshAgent>()->SetEnabled(false);
    }
    attacker.GetNode().SetPosition(around(-40.0f, 3.0f));
    attacker.SetAttaking(true);
    bystander.GetNode().SetPosition(around(0.0f, 7.0f));
    Frames(2);
    const Tarnwick::ShootingPanel& panel = game->GetUIRoot()->GetPanel<Tarnwick::ShootingPanel>();
    ASSERT_EQ(panel.Markers()->Markers().size(), 1u) << "the attacker shows";

    FightRunner hand(engine, {});
    hand.Fight(15.0f);
    FightRunner::Status status = FightRunner::Status::Running;
    for (int frame = 0; frame < 15 * 60 && !attacker.IsKilled && !bystander.IsKilled &&
                        status == FightRunner::Status::Running;
         ++frame) {
        status = Step(hand);
    }
    EXPECT_TRUE(attacker.IsKilled);
    EXPECT_FALSE(bystander.IsKilled);
}

// A hand that keeps one zombie standing in plain sight looks again each reaction: the noise of its
// aim point is drawn anew, so where the ring settles off the torso moves from one reaction to the
// next instead of missing by the same pixels for the zombie's whole life.
TEST_F(FightRunnerTest, TheAimNoiseIsDrawnAgainEachReactionOnTheSameTarget) {
    game->GetSM()->Enter<Tarnwick::ShootState>(true);
    level->StopSpawn();
    Frames(30);
    Tarnwick::EnemyController& zombie = *level->Stages[0].EnemiesGroup.Enemies[0];
    const engine::Node& stage = *level->Stages[0].EndRunPoint;
    const glm::vec3 character = data->PlayerCharacter->GetNode().Position();
    zombie.Activate();
    Frames(40);
    zombie.SetMoving(false);
    zombie.GetNode().GetComponent<engine::NavMeshAgent>()->SetEnabled(false);
    const glm::vec3 ahead = glm::normalize(glm::vec3(stage.Forward().x, 0.0f, stage.Forward().z));
    zombie.GetNode().SetPosition(character + ahead * 12.0f);
    Frames(2);

    FightRunner::Parameters shaky;
    shaky.reaction = 0.6f;
    shaky.aimNoise = 120.0f;  // pixels: wide enough that the ring rests well off the torso
    shaky.seed = 3;
    FightRunner hand(engine, shaky);
    constexpr int kReactionFrames = 36;
    constexpr int kLooks = 4;
    hand.AimAt(FightRunner::Target::Nearest, FightRunner::Part::Torso, std::nullopt);
    std::vector<glm::vec2> settled;  // ring minus torso just before each new look
    for (int frame = 1; frame <= kLooks * kReactionFrames && !zombie.IsKilled; ++frame) {
        ASSERT_EQ(Step(hand), FightRunner::Status::Running);
        if (frame % kReactionFrames == kReactionFrames - 2) {
            const auto torso = Tarnwick::ZombieView::OnScreen(*data, Tarnwick::ZombieView::TorsoCentre(zombie));
            const auto ring = Tarnwick::ZombieView::Ring(*game->GetUIRoot());
            ASSERT_TRUE(torso && ring);
            settled.push_back(*ring - *torso);
        }
    }
    ASSERT_EQ(settled.size(), static_cast<std::size_t>(kLooks)) << "the zombie was killed";
    for (std::size_t i = 1; i < settled.size(); ++i) {
        EXPECT_GT(glm::distance(settled[i], settled[i - 1]), 20.0f)
            << "look " << i << ": (" << settled[i].x << ", " << settled[i].y << ")";
    }
}

// The skilled player's order on level 6, the first with an exploder, carrying the MP5 it is balanced
// for: an exploder within 6 m comes before a zombie hitting the character, one further away after it.
struct ThreatCase {
    const char* name;
    FightRunner::Target order;
    float exploderDistance;
    bool exploderFirst;
    friend void PrintTo(const ThreatCase& c, std::ostream* os) { *os << c.name; }
};

class FightRunnerThreatTest : public FightRunnerTest, public ::testing::WithParamInterface<ThreatCase> {
protected:
    // The lobby of level 6 instead of level 1: the save says so before the boot reads it.
    void SetUp() override {
        BootedGameFixture::SetUp();
        storage.SetInt("levelIndex", 5);
        storage.SetInt("displayLevelIndex", 6);
        storage.SetInt("isPassedTutorial", 1);
        storage.SetInt("0CELL_PREF", static_cast<int>(Tarnwick::WeaponType::MP5));
        game = &Boot();
        ASSERT_TRUE(RunUntil("LobbyState"));
        data = &game->GetSM()->StatesData();
        level = data->LevelController.Get();
    }
    Tarnwick::EnemyController* First(std::string_view kind) const {
        for (const auto& zombie : data->EnemiesOnScene) {
            if (zombie && zombie->Kind() == kind) {
                return zombie.Get();
            }
        }
        return nullptr;
    }
};

TEST_P(FightRunnerThreatTest, AnExploderNearByComesFirst) {
    const ThreatCase& c = GetParam();
    game->GetSM()->Enter<Tarnwick::ShootState>(true);
    level->StopSpawn();
    Frames(30);
    Tarnwick::EnemyController* attacker = First("Walker");
    Tarnwick::EnemyController* exploder = First("Exploder");
    ASSERT_TRUE(attacker != nullptr && exploder != nullptr);
    const engine::Node& stage = *level->Stages[0].EndRunPoint;
    const glm::vec3 character = data->PlayerCharacter->GetNode().Position();
    const auto around = [&](float yaw, float distance) {
        const glm::vec3 way = engine::Quaternions::AngleAxis(yaw, glm::vec3(0, 1, 0)) * stage.Forward();
        return character + glm::normalize(glm::vec3(way.x, 0.0f, way.z)) * distance;
    };
    for (Tarnwick::EnemyController* zombie : {attacker, exploder}) {
        zombie->Activate();
    }
    Frames(40);
    for (Tarnwick::EnemyController* zombie : {attacker, exploder}) {
        zombie->SetMoving(false);
        zombie->GetNode().GetComponent<engine::NavMeshAgent>()->SetEnabled(false);
    }
    attacker->GetNode().SetPosition(around(-10.0f, 3.0f));
    attacker->SetAttaking(true);
    exploder->GetNode().SetPosition(around(10.0f, c.exploderDistance));
    Frames(2);

    FightRunner::Parameters skilled;
    skilled.targetOrder = c.order;
    skilled.reaction = 0.25f;
    FightRunner hand(engine, skilled);
    hand.Fight(20.0f);
    FightRunner::Status status = FightRunner::Status::Running;
    for (int frame = 0; frame < 20 * 60 && !attacker->IsKilled && !exploder->IsKilled &&
                        status == FightRunner::Status::Running;
         ++frame) {
        status = Step(hand);
    }
    // The exploder's blast may take the attacker with it in the same frame.
    EXPECT_EQ(exploder->IsKilled, c.exploderFirst) << c.name;
    EXPECT_TRUE(c.exploderFirst || attacker->IsKilled) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Orders, FightRunnerThreatTest,
                         ::testing::Values(ThreatCase{"threat, exploder at 5 m", FightRunner::Target::Threat, 5.0f, true},
                                           ThreatCase{"threat, exploder at 8 m", FightRunner::Target::Threat, 8.0f, false},
                                           ThreatCase{"attacker, exploder at 5 m", FightRunner::Target::Attacker, 5.0f,
                                                      false}),
                         [](const ::testing::TestParamInfo<ThreatCase>& param) {
                             return std::to_string(param.index);
                         });

}  // namespace
}  // namespace zm::test
