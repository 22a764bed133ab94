/*
 * Registers the fields of an armour record; the two physics templates are marked required, while
 * the two health values are optional and start from zero.
 */
#include "data/ArmorSet.h"

namespace Tarnwick {

void ArmorSet::DeclareFields(engine::FieldList<ArmorSet>& fields) {
    fields.Add("TorsoPhysics", &ArmorSet::TorsoPhysics).Required();
    fields.Add("HeadPhysics", &ArmorSet::HeadPhysics).Required();
    fields.Add("HeadArmorHealth", &ArmorSet::HeadArmorHealth);
    fields.Add("TorsoArmorHealth", &ArmorSet::TorsoArmorHealth);
}

}  // namespace Tarnwick
