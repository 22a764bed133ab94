#include "data/LevelData.h"

namespace Tarnwick {

void LevelData::DeclareFields(engine::FieldList<LevelData>& fields) {
    fields.Add("ExpectedWeapon", &LevelData::ExpectedWeapon).Required();
}

void LevelData::Validate(const engine::JsonReader& source) const {
    // Enemy health divides by the expected weapon's entry, and None has none.
    if (ExpectedWeapon == WeaponType::None) {
        source.Field("ExpectedWeapon").Error("a level cannot expect None");
    }
}

}  // namespace Tarnwick
