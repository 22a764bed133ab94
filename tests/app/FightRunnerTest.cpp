// The fight hand on the shipped first level: its finger events go through the same pointer as a
// test's finger, and it sees only the screen.
#include <gtest/gtest.h>

#include <vector>

#include "app/FightRunner.h"
#include "combat/CameraMover.h"
#include "combat/EnemyController.h"
#include "combat/LoomCameraShake.h"
#include "combat/ShootState.h"
#include "combat/ZombieView.h"
#include "core/GlobalStateMachine.h"
#include "engine/render/Camera.h"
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

}  // namespace
}  // namespace zm::test
