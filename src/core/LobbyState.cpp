#include "core/LobbyState.h"

#include <glm/glm.hpp>

#include "combat/CameraMover.h"
#include "combat/LoomCameraShake.h"
#include "core/GlobalStateMachine.h"
#include "core/flow/ILevelCharacter.h"
#include "data/CoinsController.h"
#include "data/GameConfigs.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "screens/Curtain.h"
#include "screens/LobbyPanel.h"
#include "screens/UIRootCanvas.h"
#include "sound/GameSound.h"
#include "sound/SoundIds.h"

namespace Tarnwick {

namespace {
// Shorter than this, a look direction has no direction.
constexpr float kMinLookLength = 0.00001f;
}  // namespace

void LobbyState::Enter() {
    BetweenStatesData& data = _globalSM.StatesData();
    // The victory screen counts what the level earns from here.
    if (data.CoinsController != nullptr) {
        data.CoinsController->StartLevel();
    }
    _uiRoot.EnablePanel<LobbyPanel>();
    GameSound::PlayMusic(SoundIds::CalmLoop);
    if (data.Curtain) {
        data.Curtain->HideCurtain(false);
    }
    CameraMover* rig = data.CameraMover.Get();
    ILevelCharacter* character = _globalSM.Pieces().Character;
    if (character != nullptr && rig != nullptr && rig->Camera) {
        character->PlaceAimTarget(rig->Camera->GetNode(), data);
    }
    MoveCameraToMergeView();
}

// The rig stays here until the next state moves it. It frames what it follows: the character, or the
// first end point while the level has none.
void LobbyState::MoveCameraToMergeView() {
    CameraMover* rig = _globalSM.StatesData().CameraMover.Get();
    engine::Node* target = rig != nullptr ? rig->GetTarget() : nullptr;
    if (target == nullptr) {
        return;
    }
    engine::Node& node = rig->GetNode();
    const glm::vec3 character = target->Position();
    node.SetPosition(character + _gameConfigs.CameraPositionOffsetForMergeState);
    const glm::vec3 look = character - node.Position() - _gameConfigs.CameraLookOffsetForMergeState +
                           2.0f * glm::vec3(0.0f, 1.0f, 0.0f);
    node.SetForward(glm::length(look) < kMinLookLength ? glm::vec3(0.0f) : glm::normalize(look));
}

}  // namespace Tarnwick
