/*
 * Registers the three economy tables; prices and enemy damage are marked required, while the
 * rewards may be left out.
 */
#include "data/PlayerData.h"

namespace Tarnwick {

void PlayerData::DeclareFields(engine::FieldList<PlayerData>& fields) {
    fields.Add("WeaponCost", &PlayerData::WeaponCost).Required();
    fields.Add("Rewards", &PlayerData::Rewards);
    fields.Add("DefaultLevelEnemyDamage", &PlayerData::DefaultLevelEnemyDamage).Required();
}

}  // namespace Tarnwick
