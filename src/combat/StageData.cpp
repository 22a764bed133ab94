/*
 * Declares the stage fields content can set; StageEnemiesGrabber writes to the same "EnemiesGroup"
 * key.
 */
#include "combat/StageData.h"

namespace Tarnwick {

void StageData::DeclareFields(engine::FieldList<StageData>& fields) {
    fields.Add("EndRunPoint", &StageData::EndRunPoint);
    fields.Add("HasMergeOnStage", &StageData::HasMergeOnStage);
    fields.Add("EnemiesGroup", &StageData::EnemiesGroup);
}

}  // namespace Tarnwick
