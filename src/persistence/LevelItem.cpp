/*
 * Binds LevelItem's members to their names in the content data; only sceneName is marked required.
 */
#include "persistence/LevelItem.h"

namespace Tarnwick {

void LevelItem::DeclareFields(engine::FieldList<LevelItem>& fields) {
    fields.Add("sceneName", &LevelItem::sceneName).Required();
    fields.Add("isAllowForRandomSelection", &LevelItem::isAllowForRandomSelection);
}

}  // namespace Tarnwick
