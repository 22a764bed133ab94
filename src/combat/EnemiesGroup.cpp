/*
 * Declares the fields of a group of zombies for loading and checks that the group can be played.
 */
#include "combat/EnemiesGroup.h"

#include "combat/EnemyController.h"

namespace Tarnwick {

void EnemiesGroup::DeclareFields(engine::FieldList<EnemiesGroup>& fields) {
    fields.Add("Enemies", &EnemiesGroup::Enemies);
    fields.Add("SpawnDelay", &EnemiesGroup::SpawnDelay).Range(0, 60, "seconds");
    fields.Add("SimultaneouslyAmount", &EnemiesGroup::SimultaneouslyAmount);
}

void EnemiesGroup::Validate(const engine::JsonReader& source) const {
    // Both checks run regardless of each other, so a group with two mistakes reports both, each at
    // its own field.
    if (Enemies.empty()) {
        source.Field("Enemies").Error(
            "a stage needs at least one zombie (grab-stage-enemies fills the groups)");
    }
    // Zero or a negative number is refused, while one larger than the number of zombies is
    // accepted.
    if (SimultaneouslyAmount < 1) {
        source.Field("SimultaneouslyAmount").Error("at least one zombie must be on the field at a time");
    }
}

}  // namespace Tarnwick
