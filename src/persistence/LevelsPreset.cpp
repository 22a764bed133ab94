/*
 * Maps level names to scene files, registers them in a scene catalog in list order, and checks a
 * parsed list against its JSON source so that errors point at the entry at fault.
 */
#include "persistence/LevelsPreset.h"

#include <fmt/format.h>

#include "engine/content/ContentPath.h"
#include "engine/content/ReferenceChecker.h"
#include "engine/scene/SceneCatalog.h"

namespace Tarnwick {

// "Level01" gives "scenes/levels/Level01.json".
std::string LevelsPreset::ScenePath(std::string_view sceneName) {
    return fmt::format("{}/{}.json", kLevelsFolder, sceneName);
}

void LevelsPreset::AddScenesTo(engine::SceneCatalog& catalog) const {
    for (const LevelItem& level : levels) {
        catalog.Add(level.sceneName, ScenePath(level.sceneName));
    }
}

void LevelsPreset::DeclareFields(engine::FieldList<LevelsPreset>& fields) {
    fields.Add("levels", &LevelsPreset::levels);
}

void LevelsPreset::Validate(const engine::JsonReader& source) const {
    // May be null; then only the form of each path is checked, not whether the file exists.
    const engine::ReferenceChecker* files = source.Context().References;
    const engine::JsonReader entries = source.Field("levels");
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::string path = ScenePath(levels[i].sceneName);
        // Relies on levels[i] having come from element i of the source array; otherwise the error
        // would land on another entry.
        const engine::JsonReader name = entries.Element(i).Field("sceneName");
        // A level scene is a scene file, named by content path as a template is.
        if (!engine::ContentPath::IsValid(path)) {
            name.Error(fmt::format("not a content path inside {}: \"{}\"", kLevelsFolder, path));
        } else if (files != nullptr && !levels[i].sceneName.empty() && !files->TemplateExists(path)) {
            name.Error(fmt::format("no scene file \"{}\"", path));
        }
    }
}

}  // namespace Tarnwick
