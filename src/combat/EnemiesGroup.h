#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/FieldList.h"
#include "engine/scene/Handle.h"

namespace Tarnwick {

class EnemyController;

// The zombies of one stage, in wake-up order, and the pace at which they come.
struct EnemiesGroup {
    std::vector<engine::Handle<EnemyController>> Enemies;
    // Seconds between two activations.
    float SpawnDelay = 0.0f;
    // The size of the first batch and the number of zombies kept on the field.
    std::int32_t SimultaneouslyAmount = 5;

    static void DeclareFields(engine::FieldList<EnemiesGroup>& fields);
    // A stage without zombies could never be cleared.
    void Validate(const engine::JsonReader& source) const;
};

}  // namespace Tarnwick
