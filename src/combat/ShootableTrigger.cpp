/*
 * Passes a hit on to the zone's OnDamaged listeners, and reports no kill when the event yields no
 * answer.
 */
#include "combat/ShootableTrigger.h"

namespace Tarnwick {

bool ShootableTrigger::DealDamage(float damage, const glm::vec3& hitPoint, Tarnwick::BodyPart bodyPart) {
    return OnDamaged.Raise(damage, hitPoint, bodyPart).value_or(false);
}

void ShootableTrigger::DeclareFields(engine::FieldList<ShootableTrigger>& fields) {
    fields.Add("BodyPart", &ShootableTrigger::BodyPart);
}

}  // namespace Tarnwick
