#include "core/CoinsBridge.h"

#include "combat/CameraMover.h"
#include "combat/LoomCameraShake.h"
#include "core/flow/BetweenStatesData.h"
#include "engine/scene/Node.h"
#include "merge/MergePanel.h"
#include "screens/UIRootCanvas.h"

namespace Tarnwick {

// The fight's counter joins when the fight's screen gets one.
void CoinsBridge::UpdateCoins(CoinsScreen screen, std::int32_t balance) {
    if (screen != CoinsScreen::Merge) {
        return;
    }
    for (const auto& entry : _uiRoot.Panels()) {
        if (auto* panel = dynamic_cast<MergePanel*>(entry.Panel.Get())) {
            panel->UpdateCoins(balance);
        }
    }
}

glm::vec3 CoinsBridge::CollectorPosition() const {
    const CameraMover* rig = _statesData.CameraMover.Get();
    const engine::Node* target = rig != nullptr ? rig->GetTarget() : nullptr;
    return target != nullptr ? target->Position() : glm::vec3(0.0f);
}

}  // namespace Tarnwick
