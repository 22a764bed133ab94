#include "combat/CharacterTarget.h"

#include <algorithm>
#include <cstdint>

#include "combat/LevelDesignController.h"
#include "core/flow/BetweenStatesData.h"
#include "engine/scene/Node.h"
#include "merge/CellContainer.h"
#include "merge/Merger.h"

namespace Tarnwick {

glm::vec3 CharacterTarget::Position() const {
    const LevelDesignController* level = _data.LevelController.Get();
    if (level == nullptr || level->Stages.empty()) {
        return glm::vec3(0.0f);
    }
    const auto stage = static_cast<std::size_t>(
        std::clamp<std::int32_t>(level->CurrentPlayerStage, 0, static_cast<std::int32_t>(level->Stages.size()) - 1));
    const engine::Node* point = level->Stages[stage].EndRunPoint.Get();
    return point != nullptr ? point->Position() : glm::vec3(0.0f);
}

void CharacterTarget::TakeDamage(float damage, bool /*isExplosion*/) {
    _unclaimedDamage += damage;
}

WeaponType CharacterTarget::CurrentWeaponType() const {
    const WeaponType best = _data.Merger != nullptr ? _data.Merger->GetMaxWeaponType() : WeaponType::None;
    return best == WeaponType::None ? WeaponType::Glock_17 : best;
}

}  // namespace Tarnwick
