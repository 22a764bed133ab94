/*
 * Ties the weapon model's three nodes to their content keys and marks each of them as required.
 */
#include "data/WeaponContainer.h"

namespace Tarnwick {

void WeaponContainer::DeclareFields(engine::FieldList<WeaponContainer>& fields) {
    fields.Add("LeftHandTarget", &WeaponContainer::LeftHandTarget).Required();
    fields.Add("LeftHandHint", &WeaponContainer::LeftHandHint).Required();
    fields.Add("ShootPoint", &WeaponContainer::ShootPoint).Required();
}

}  // namespace Tarnwick
