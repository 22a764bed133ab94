/*
 * Moves the character to the current stage's end point and then hands the flow on. Enter looks up
 * that point and starts RunSequence on the game, which turns the character, runs it, faces it to
 * the fight and picks the next state, while Update eases the camera along. CurrentPlayerStage must
 * already name the destination when Enter runs. The routines share _endPoint and test it and the
 * character handle again after waiting, since either may be gone by then.
 */
#include "core/CharacterRunState.h"

#include <algorithm>
#include <memory>

#include <glm/glm.hpp>

#include "combat/CameraMover.h"
#include "combat/LevelDesignController.h"
#include "combat/LoomCameraShake.h"
#include "combat/PlayerCharacterContainer.h"
#include "combat/ShootState.h"
#include "core/Game.h"
#include "core/GlobalStateMachine.h"
#include "core/MergeState.h"
#include "data/GameConfigs.h"
#include "engine/math/Vectors.h"
#include "engine/runtime/Engine.h"
#include "screens/UIRootCanvas.h"

namespace Tarnwick {

namespace {

constexpr float kCameraRate = 5.0f;
constexpr float kTurnRate = 10.0f;

glm::vec3 Flat(glm::vec3 direction) {
    direction.y = 0.0f;
    return direction;
}

// A move-towards step: at most `step` of vector length, landing exactly on the target when within it.
glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float step) {
    const glm::vec3 gap = to - from;
    const float length = glm::length(gap);
    // With a gap of length 2 and a step of 0.5 this covers a quarter of the way.
    return length <= step || length == 0.0f ? to : from + gap / length * step;
}

}  // namespace

void CharacterRunState::Enter() {
    _uiRoot.DeactivatePanels();
    BetweenStatesData& data = _globalSM.StatesData();
    const LevelDesignController* level = data.LevelController.Get();
    // A negative stage becomes a huge unsigned index, so the size check below rejects it as well
    // and the end point stays empty.
    const auto stage = level != nullptr ? static_cast<std::size_t>(level->CurrentPlayerStage) : 0;
    _endPoint = level != nullptr && stage < level->Stages.size() ? level->Stages[stage].EndRunPoint
                                                                : engine::Handle<engine::Node>();
    if (PlayerCharacterContainer* character = data.PlayerCharacter.Get()) {
        character->FullHeal();
    }
    _game.StartRoutine(RunSequence(data.PlayerCharacter));
}

engine::Routine CharacterRunState::RunSequence(engine::Handle<PlayerCharacterContainer> character) {
    co_await engine::WaitSeconds{kPauseSeconds};
    co_await TurnInPlace(character);
    if (!character || !_endPoint) {
        co_return;
    }
    // The flag is shared so that the callback can still write to it if this routine's frame is
    // already gone.
    auto reached = std::make_shared<bool>(false);
    character->SetRunningState(*_endPoint, [reached] { *reached = true; });
    // Named, not a temporary inside the co_await: the compiler mishandles a lambda temporary there.
    engine::WaitUntil arrival{[reached, character] { return *reached || !character; }};
    // The wait also ends when the character handle empties, so the sequence does not hang on a
    // call that may not come.
    co_await arrival;
    if (!character) {
        co_return;
    }
    character->SetShootingState();
    co_await FaceTheFight(character);
    co_await engine::WaitSeconds{kPauseSeconds};
    ContinueAfterRun();
}

// The test comes before each step, so a character already facing the run does not wait a frame.
engine::Routine CharacterRunState::TurnInPlace(engine::Handle<PlayerCharacterContainer> character) {
    // Heights are left out of the comparison. For level unit facings a dot of 0.999 is an angle of
    // about 2.6 degrees.
    while (character && _endPoint &&
           glm::dot(Flat(character->GetNode().Forward()), Flat(_endPoint->Forward())) <= kFacingDot) {
        engine::Node& node = character->GetNode();
        // At 60 frames a second each step closes a sixth of the remaining gap; the clamp keeps a
        // frame longer than 0.1 seconds from overshooting.
        node.SetForward(glm::mix(node.Forward(), _endPoint->Forward(), std::clamp(DeltaTime() * kTurnRate, 0.0f, 1.0f)));
        co_await engine::WaitFrame{};
    }
}

// At least one frame, however long the frame.
engine::Routine CharacterRunState::FaceTheFight(engine::Handle<PlayerCharacterContainer> character) {
    float t = 0.0f;
    do {
        // t reaches 1 after kFaceFightSeconds, and the loop test includes 1: frames of 0.25
        // seconds give 0.5, 1.0 and 1.5, so three steps.
        t += DeltaTime() / kFaceFightSeconds;
        if (!character || !_endPoint) {
            co_return;
        }
        engine::Node& node = character->GetNode();
        // The step is the frame time itself, a steady one unit of vector length per second, unlike
        // the easing in TurnInPlace.
        node.SetForward(MoveTowards(node.Forward(), _endPoint->Forward(), DeltaTime()));
        co_await engine::WaitFrame{};
    } while (t <= 1.0f);
}

void CharacterRunState::ContinueAfterRun() {
    const LevelDesignController* level = _globalSM.StatesData().LevelController.Get();
    // Without a level no state is entered and this one stays active.
    if (level == nullptr) {
        return;
    }
    const auto stage = static_cast<std::size_t>(level->CurrentPlayerStage);
    // A stage index past the list goes to the fight, like a stage without a merge.
    if (stage < level->Stages.size() && level->Stages[stage].HasMergeOnStage) {
        _globalSM.Enter<MergeState>();
    } else {
        _globalSM.Enter<ShootState>(true);
    }
}

// Behind the character by the level start's swapped offset, without its lift, turning to the run.
void CharacterRunState::Update() {
    BetweenStatesData& data = _globalSM.StatesData();
    CameraMover* rig = data.CameraMover.Get();
    const PlayerCharacterContainer* character = data.PlayerCharacter.Get();
    if (rig == nullptr || character == nullptr) {
        return;
    }
    const float factor = std::clamp(DeltaTime() * kCameraRate, 0.0f, 1.0f);
    const glm::vec3 offset = _gameConfigs.CameraOffset;
    engine::Node& node = rig->GetNode();
    // The offset is in world axes and does not turn with the character: (1, 4, -6) is applied as
    // (-6, 4, -1).
    node.SetPosition(glm::mix(node.Position(),
                              character->GetNode().Position() + glm::vec3(offset.z, offset.y, -offset.x), factor));
    if (_endPoint) {
        node.SetForward(glm::mix(node.Forward(), _endPoint->Forward(), factor));
    }
}

float CharacterRunState::DeltaTime() const {
    return _game.GetEngine()->GetTime().DeltaTime();
}

}  // namespace Tarnwick
