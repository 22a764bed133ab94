/*
 * Binds the keys of an enemy record to the struct's members, with ranges and units for some
 * numbers, and checks what a single field's range cannot express.
 */
#include "data/EnemyConfigs.h"

namespace Tarnwick {

void EnemyConfigs::DeclareFields(engine::FieldList<EnemyConfigs>& fields) {
    fields.Add("VisualRandomPrefabs", &EnemyConfigs::VisualRandomPrefabs);
    fields.Add("SkinScaleOffset", &EnemyConfigs::SkinScaleOffset);
    fields.Add("MovementSpeed", &EnemyConfigs::MovementSpeed).Range(0.1, 50, "metres a second");
    fields.Add("AttackTimer", &EnemyConfigs::AttackTimer).Range(0.05, 60, "seconds");
    fields.Add("AttackDamageMultiplier", &EnemyConfigs::AttackDamageMultiplier);
    fields.Add("TimeToKill", &EnemyConfigs::TimeToKill).Range(0.01, 600, "seconds");
    fields.Add("IsExplosiveDeath", &EnemyConfigs::IsExplosiveDeath);
    fields.Add("ExplosionRange", &EnemyConfigs::ExplosionRange).Range(0, 100, "metres");
    fields.Add("ExplosionPrefab", &EnemyConfigs::ExplosionPrefab);
}

void EnemyConfigs::Validate(const engine::JsonReader& source) const {
    // Reports each empty entry under its own index. An empty list passes, since the enemy then
    // keeps its built-in model.
    for (std::size_t i = 0; i < VisualRandomPrefabs.size(); ++i) {
        if (VisualRandomPrefabs[i].IsEmpty()) {
            source.Field("VisualRandomPrefabs").Element(i).Error("empty path");
        }
    }
    // The prefab is needed only together with the flag, so an enemy that does not explode may
    // leave it empty.
    if (IsExplosiveDeath && ExplosionPrefab.IsEmpty()) {
        source.Field("ExplosionPrefab").Error("empty path: an explosive enemy needs its explosion");
    }
}

}  // namespace Tarnwick
