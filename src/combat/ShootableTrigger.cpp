/*
 * Exposes the hit zone's body part as a content field.
 */
#include "combat/ShootableTrigger.h"

namespace Tarnwick {

void ShootableTrigger::DeclareFields(engine::FieldList<ShootableTrigger>& fields) {
    fields.Add("BodyPart", &ShootableTrigger::BodyPart);
}

}  // namespace Tarnwick
