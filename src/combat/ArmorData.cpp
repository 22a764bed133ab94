/*
 * Binds content field names to the members; the armour set is required, the two flags aren't
 * marked so.
 */
#include "combat/ArmorData.h"

namespace Tarnwick {

void ArmorData::DeclareFields(engine::FieldList<ArmorData>& fields) {
    fields.Add("IsArmoredHead", &ArmorData::IsArmoredHead);
    fields.Add("IsArmoredTorso", &ArmorData::IsArmoredTorso);
    fields.Add("_armorSet", &ArmorData::_armorSet).Required();
}

}  // namespace Tarnwick
