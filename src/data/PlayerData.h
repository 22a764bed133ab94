#pragma once

#include <vector>

#include "engine/content/FieldList.h"

namespace Tarnwick {

// The run-time economy tables, rebuilt from their strings by the "Parse strings" command.
struct PlayerData {
    // Entry n prices the purchase made after n purchases.
    std::vector<float> WeaponCost;
    std::vector<float> Rewards;
    // Entry i is one enemy blow's base damage on the level displayed as i + 1.
    std::vector<float> DefaultLevelEnemyDamage;

    static void DeclareFields(engine::FieldList<PlayerData>& fields);
};

}  // namespace Tarnwick
