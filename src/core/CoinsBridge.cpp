/*
 * Passes a new balance to the counter of the named screen and tells collected coins where to fly.
 * It looks up the panels and the camera rig on each call, so a screen that does not exist yet is
 * simply skipped.
 */
#include "core/CoinsBridge.h"

#include "combat/CameraMover.h"
#include "combat/LoomCameraShake.h"
#include "combat/ShootingPanel.h"
#include "core/flow/BetweenStatesData.h"
#include "engine/scene/Node.h"
#include "merge/MergePanel.h"
#include "screens/UIRootCanvas.h"

namespace Tarnwick {

void CoinsBridge::UpdateCoins(CoinsScreen screen, std::int32_t balance) {
    if (auto* merge = _uiRoot.FindPanel<MergePanel>(); merge != nullptr && screen == CoinsScreen::Merge) {
        merge->UpdateCoins(balance);
    }
    if (auto* fight = _uiRoot.FindPanel<ShootingPanel>(); fight != nullptr && screen == CoinsScreen::Shooting) {
        fight->UpdateCoins(balance);
    }
}

glm::vec3 CoinsBridge::CollectorPosition() const {
    const CameraMover* rig = _statesData.CameraMover.Get();
    const engine::Node* target = rig != nullptr ? rig->GetTarget() : nullptr;
    // Without a rig or a target the coins head for the world origin.
    return target != nullptr ? target->Position() : glm::vec3(0.0f);
}

}  // namespace Tarnwick
