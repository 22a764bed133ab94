#pragma once

#include "combat/EnemiesGroup.h"
#include "engine/content/FieldList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace Tarnwick {

// One stage of a level: where the character stands and faces, whether the merge board opens first,
// and the zombies it fights there.
struct StageData {
    engine::Handle<engine::Node> EndRunPoint;
    bool HasMergeOnStage = false;
    Tarnwick::EnemiesGroup EnemiesGroup;

    static void DeclareFields(engine::FieldList<StageData>& fields);
    // The level set-up and the run between stages need every stage's point.
    void Validate(const engine::JsonReader& source) const;
};

}  // namespace Tarnwick
