#pragma once

#include <vector>

#include "engine/content/FieldList.h"
#include "engine/content/TemplateRef.h"

namespace Tarnwick {

// One kind of zombie: how it walks, hits and dies. Enemy components and the per-kind damage table
// refer to it by file, and the tables compare kinds by identity.
struct EnemyConfigs {
    // When not empty, the built-in model is swapped at creation for a copy of a random entry.
    std::vector<engine::TemplateRef> VisualRandomPrefabs;
    float SkinScaleOffset = 0.0f;
    float MovementSpeed = 1.5f;
    float AttackTimer = 2.0f;
    float AttackDamageMultiplier = 1.0f;
    float TimeToKill = 2.0f;
    bool IsExplosiveDeath = false;
    float ExplosionRange = 4.0f;
    engine::TemplateRef ExplosionPrefab;

    static void DeclareFields(engine::FieldList<EnemyConfigs>& fields);
    void Validate(const engine::JsonReader& source) const;
};

}  // namespace Tarnwick
