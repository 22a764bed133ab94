/*
 * Binds a stage's three authored fields to their content names, and reports a stage whose end
 * point is unset as an error on that field.
 */
#include "combat/StageData.h"

namespace Tarnwick {

void StageData::DeclareFields(engine::FieldList<StageData>& fields) {
    fields.Add("EndRunPoint", &StageData::EndRunPoint);
    fields.Add("HasMergeOnStage", &StageData::HasMergeOnStage);
    fields.Add("EnemiesGroup", &StageData::EnemiesGroup);
}

void StageData::Validate(const engine::JsonReader& source) const {
    if (!EndRunPoint) {
        source.Field("EndRunPoint").Error("a stage needs an end point where the character stands");
    }
}

}  // namespace Tarnwick
