#pragma once

#include "data/WeaponType.h"
#include "engine/content/FieldList.h"

namespace Tarnwick {

// The weapon one level is balanced for: enemy health is sized to its damage and rate.
struct LevelData {
    WeaponType ExpectedWeapon = WeaponType::Glock_17;

    static void DeclareFields(engine::FieldList<LevelData>& fields);
    void Validate(const engine::JsonReader& source) const;
};

}  // namespace Tarnwick
