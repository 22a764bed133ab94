#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldList.h"
#include "engine/content/JsonReader.h"
#include "persistence/LevelItem.h"

namespace engine {
class SceneCatalog;
}

namespace Tarnwick {

// The ordered level list (content: configs/LevelsPreset.json). A level's list position is its
// build index minus one: the boot scene is first in the build list, then these levels in this
// order. Level `sceneName` is read from scenes/levels/<sceneName>.json.
struct LevelsPreset {
    static constexpr std::string_view kPath = "configs/LevelsPreset.json";
    static constexpr std::string_view kLevelsFolder = "scenes/levels";

    std::vector<LevelItem> levels;

    static std::string ScenePath(std::string_view sceneName);
    // Appends the levels, in list order, to a build list that already holds the boot scene.
    void AddScenesTo(engine::SceneCatalog& catalog) const;

    static void DeclareFields(engine::FieldList<LevelsPreset>& fields);
    // A level whose scene file is missing is reported at its entry of the list.
    void Validate(const engine::JsonReader& source) const;
};

}  // namespace Tarnwick
