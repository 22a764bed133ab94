/*
 * Registers the entry's one field, a required reference to the enemy kind.
 */
#include "data/EnemyData.h"

namespace Tarnwick {

void EnemyData::DeclareFields(engine::FieldList<EnemyData>& fields) {
    fields.Add("Enemy", &EnemyData::Enemy).Required();
}

}  // namespace Tarnwick
