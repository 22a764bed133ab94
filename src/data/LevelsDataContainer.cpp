/*
 * Tells which weapon a level expects by clamping the level's index into a single required table.
 */
#include "data/LevelsDataContainer.h"

#include <algorithm>

namespace Tarnwick {

WeaponType LevelsDataContainer::GetExpectedWeaponByLevelID(std::int32_t id) const {
    // Has to come before the clamp: without entries last would be -1, below the lower bound 0,
    // which std::clamp does not allow.
    if (_levelsData.empty()) {
        return WeaponType::None;
    }
    const auto last = static_cast<std::int32_t>(_levelsData.size()) - 1;
    // With three entries, id 1 reads entry 1 and id 7 reads entry 2.
    return _levelsData[static_cast<std::size_t>(std::clamp(id, 0, last))].ExpectedWeapon;
}

void LevelsDataContainer::DeclareFields(engine::FieldList<LevelsDataContainer>& fields) {
    fields.Add("_levelsData", &LevelsDataContainer::_levelsData).Required();
}

}  // namespace Tarnwick
