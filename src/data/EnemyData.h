#pragma once

#include "data/EnemyConfigs.h"
#include "engine/content/FieldList.h"
#include "engine/content/RecordRef.h"

namespace Tarnwick {

// The economy's entry for one enemy kind.
struct EnemyData {
    engine::RecordRef<EnemyConfigs> Enemy;

    static void DeclareFields(engine::FieldList<EnemyData>& fields);
};

}  // namespace Tarnwick
