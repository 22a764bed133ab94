/*
 * Runs the lobby phase: entering it shows the merge screen, starts its music, detaches the aim
 * target and enables the board. Each Update then drives the board first and moves the camera rig
 * after it. The board and the rig are read from the shared record on each use, and a missing one
 * skips only its own step.
 */
#include "core/MergeState.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "combat/CameraMover.h"
#include "combat/LevelCharacter.h"
#include "combat/LoomCameraShake.h"
#include "core/GlobalStateMachine.h"
#include "data/GameConfigs.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "merge/MergePanel.h"
#include "merge/Merger.h"
#include "screens/UIRootCanvas.h"
#include "sound/GameSound.h"
#include "sound/SoundIds.h"

namespace Tarnwick {

namespace {
// Share of the remaining distance covered per second: a 0.02 s frame closes a tenth of it, and a
// frame of 0.2 s or more lands on the target.
constexpr float kPositionRate = 5.0f;
constexpr float kTurnRate = 20.0f;
// Shorter than this, a look direction has no direction.
constexpr float kMinLookLength = 0.00001f;
}  // namespace

void MergeState::Enter() {
    _uiRoot.EnablePanel<MergePanel>();
    GameSound::PlayMusic(SoundIds::CalmLoop);
    LevelCharacter::DetachAimTarget(_globalSM.StatesData());
    if (Merger* merger = _globalSM.StatesData().Merger) {
        merger->Enabled();
    }
}

void MergeState::Update() {
    if (Merger* merger = _globalSM.StatesData().Merger) {
        merger->Update();
    }
    EaseCameraToMergeView();
}

// Toward the merge view of what the rig follows: the character, or the stage's end point while the
// level has none.
void MergeState::EaseCameraToMergeView() {
    CameraMover* rig = _globalSM.StatesData().CameraMover.Get();
    const engine::Node* target = rig != nullptr ? rig->GetTarget() : nullptr;
    if (target == nullptr) {
        return;
    }
    const float deltaTime = rig->GetEngine()->GetTime().DeltaTime();
    engine::Node& node = rig->GetNode();
    const glm::vec3 character = target->Position();
    node.SetPosition(glm::mix(node.Position(), character + _gameConfigs.CameraPositionOffsetForMergeState,
                              std::clamp(deltaTime * kPositionRate, 0.0f, 1.0f)));
    // Measured from the position just set, so the turn matches where the rig stands this frame.
    const glm::vec3 toward = character - node.Position() - _gameConfigs.CameraLookOffsetForMergeState;
    // Normalizing a zero vector would divide by zero and put NaN into the rig's forward.
    const glm::vec3 look = glm::length(toward) < kMinLookLength ? glm::vec3(0.0f) : glm::normalize(toward);
    node.SetForward(glm::mix(node.Forward(), look, std::clamp(deltaTime * kTurnRate, 0.0f, 1.0f)));
}

}  // namespace Tarnwick
