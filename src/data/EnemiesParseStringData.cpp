/*
 * Registers both fields of the authoring entry under their content keys, neither of them marked
 * required.
 */
#include "data/EnemiesParseStringData.h"

namespace Tarnwick {

void EnemiesParseStringData::DeclareFields(engine::FieldList<EnemiesParseStringData>& fields) {
    fields.Add("Type", &EnemiesParseStringData::Type);
    fields.Add("Damage", &EnemiesParseStringData::Damage);
}

}  // namespace Tarnwick
