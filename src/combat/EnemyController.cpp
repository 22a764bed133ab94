/*
 * Binds content field names to the private members, which other code reads through the getters.
 * Only the configs are marked required; the effects and health bar point aren't.
 */
#include "combat/EnemyController.h"

namespace Tarnwick {

void EnemyController::DeclareFields(engine::FieldList<EnemyController>& fields) {
    fields.Add("_configs", &EnemyController::_configs).Required();
    fields.Add("_hitParticle", &EnemyController::_hitParticle);
    fields.Add("_headHitParticle", &EnemyController::_headHitParticle);
    fields.Add("_appearParticle", &EnemyController::_appearParticle);
    fields.Add("_healthbarPoint", &EnemyController::_healthbarPoint);
}

}  // namespace Tarnwick
