#pragma once

#include <string>

#include "engine/content/FieldList.h"

namespace Tarnwick {

// Authoring input of the three economy tables: space-separated numbers, one per purchase or level.
struct PlayerParseStringData {
    std::string WeaponCost;
    std::string Rewards;
    std::string DefaultLevelEnemyDamage;

    static void DeclareFields(engine::FieldList<PlayerParseStringData>& fields);
};

}  // namespace Tarnwick
