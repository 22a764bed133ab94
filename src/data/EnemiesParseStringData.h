#pragma once

#include <string>

#include "data/EnemyConfigs.h"
#include "engine/content/FieldList.h"
#include "engine/content/RecordRef.h"

namespace Tarnwick {

// Authoring input of one enemy kind. The "Parse strings" command looks the kind up but nothing
// receives the damage string yet.
struct EnemiesParseStringData {
    engine::RecordRef<EnemyConfigs> Type;
    std::string Damage;

    static void DeclareFields(engine::FieldList<EnemiesParseStringData>& fields);
};

}  // namespace Tarnwick
