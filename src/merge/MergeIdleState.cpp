/*
 * Eases the icons of up to two remembered cells towards their centres, a frame at a time.
 */
#include "merge/MergeIdleState.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "merge/CellContainer.h"

namespace Tarnwick {

void MergeIdleState::Enter(Payload cells) {
    _lastCell0 = cells.first;
    _lastCell1 = cells.second;
}

void MergeIdleState::Update() {
    // A 0.02 s frame covers 0.4 of the remaining way; from 0.05 s the clamp holds 1, so long
    // frames land without overshooting.
    const float fraction = std::clamp(kGlideRate * _game.GetEngine()->GetTime().DeltaTime(), 0.0f, 1.0f);
    Glide(_lastCell0.Get(), fraction);
    Glide(_lastCell1.Get(), fraction);
}

void MergeIdleState::Glide(CellContainer* cell, float fraction) const {
    if (cell == nullptr || !cell->CurrentIcon) {
        return;
    }
    engine::Node& icon = *cell->CurrentIcon;
    icon.SetLocalPosition(glm::mix(icon.LocalPosition(), glm::vec3(0.0f), fraction));
}

}  // namespace Tarnwick
