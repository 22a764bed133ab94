#pragma once

#include <string>

#include "engine/content/FieldList.h"

namespace Tarnwick {

// One entry of the level list: the level scene to load, and whether random selection may pick it
// once the player is past the end of the list.
struct LevelItem {
    std::string sceneName;
    bool isAllowForRandomSelection = false;

    static void DeclareFields(engine::FieldList<LevelItem>& fields);
};

}  // namespace Tarnwick
