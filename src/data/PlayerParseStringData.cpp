/*
 * Registers the three table strings under the same keys as the PlayerData tables they are parsed
 * into, none of them marked required.
 */
#include "data/PlayerParseStringData.h"

namespace Tarnwick {

void PlayerParseStringData::DeclareFields(engine::FieldList<PlayerParseStringData>& fields) {
    fields.Add("WeaponCost", &PlayerParseStringData::WeaponCost);
    fields.Add("Rewards", &PlayerParseStringData::Rewards);
    fields.Add("DefaultLevelEnemyDamage", &PlayerParseStringData::DefaultLevelEnemyDamage);
}

}  // namespace Tarnwick
