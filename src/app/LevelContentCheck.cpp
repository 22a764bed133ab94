/*
 * Checks the boot scene, the level list and the level scenes against each other and writes each
 * broken rule into the shared report. GameContent makes one checker with the level list and passes
 * it the scenes as they are read. Any level scene is searched for a stray Game component, but only
 * a listed one must also have its stage and a navigation mesh that its zombies stand on. The list
 * may be null: then no scene counts as listed, and CheckLevelList reports the missing file.
 */
#include "app/LevelContentCheck.h"

#include <fmt/format.h>

#include "app/CheckedNavMeshes.h"
#include "combat/EnemyController.h"
#include "combat/LevelDesignController.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationWorld.h"
#include "core/Game.h"
#include "persistence/LevelsPreset.h"

namespace app {
namespace {

// Counts through whole trees, not just the roots, so a Game component deep in a scene is found as
// well.
int CountGames(const engine::SceneFile& scene) {
    int count = 0;
    std::vector<Tarnwick::Game*> found;
    for (const auto& root : scene.Roots) {
        // Emptied for each root, so that its size is this root's share alone.
        found.clear();
        root->GetComponentsInChildren(found, true);
        count += static_cast<int>(found.size());
    }
    return count;
}

// Looks at root objects only and gives the first match, or null. A "Stage" nested under another
// object does not count.
const engine::Node* FindRoot(const engine::SceneFile& scene, std::string_view name) {
    for (const auto& root : scene.Roots) {
        if (root->Name() == name) {
            return root.get();
        }
    }
    return nullptr;
}

}  // namespace

std::string LevelContentCheck::BootSceneName(const engine::SceneFile& boot) {
    return boot.Name.empty() ? "Boot" : boot.Name;
}

void LevelContentCheck::CheckBootScene(std::string_view path, const engine::SceneFile& boot) {
    const int games = CountGames(boot);
    if (games == 0) {
        _report.Error(std::string(path), "", "the boot scene has no Game component");
    } else if (games > 1) {
        _report.Error(std::string(path), "",
                      fmt::format("the boot scene holds {} Game components; the game has one bootstrap", games));
    }
}

// Stops early where a later check would have nothing to work on, and otherwise goes on, so one run
// can report several problems of a level.
void LevelContentCheck::CheckLevelScene(std::string_view path, const engine::SceneFile& level) {
    const std::string file(path);
    if (CountGames(level) > 0) {
        _report.Error(file, "", "a level scene may not hold a Game component (the boot scene has the one bootstrap)");
    }
    // Scenes outside the level list may be unfinished or spare, so they need no stage and no mesh.
    if (!IsListed(path)) {
        return;
    }
    const engine::Node* stage = FindRoot(level, kStageRoot);
    if (stage == nullptr) {
        _report.Error(file, "", fmt::format("the level has no \"{}\" root object", kStageRoot));
        return;
    }
    // No return here: the navigation check does not depend on the controller.
    if (stage->GetComponent<Tarnwick::LevelDesignController>() == nullptr) {
        _report.Error(file, "", fmt::format("the \"{}\" object has no LevelDesignController", kStageRoot));
    }
    CheckNavigation(file, level);
}

// The level as its zombies will walk it: the mesh its surface builds when the level wakes up, built
// here the same way, and every zombie standing where the crowd will find that mesh. A zombie off the
// mesh never walks, and its stage can then never be cleared.
void LevelContentCheck::CheckNavigation(const std::string& file, const engine::SceneFile& level) {
    std::vector<engine::NavMeshSurface*> surfaces;
    std::vector<Tarnwick::EnemyController*> zombies;
    for (const auto& root : level.Roots) {
        root->GetComponentsInChildren(surfaces, true);
        root->GetComponentsInChildren(zombies, true);
    }
    // A level with neither surface nor zombies passes, since nobody in it has to walk.
    if (surfaces.empty()) {
        if (!zombies.empty()) {
            _report.Error(file, "", "the level has zombies but no NavMeshSurface: they could never walk");
        }
        return;
    }
    // The last surface to wake up gives the level its mesh.
    const engine::NavMeshSurface& surface = *surfaces.back();
    const std::string name = fmt::format("NavMeshSurface on \"{}\"", surface.GetNode().TreePath());
    engine::NavGeometry geometry;
    surface.CollectGeometry(geometry);
    // The grid is checked before the build, so geometry or settings that cannot give one are
    // reported and no mesh is attempted.
    if (std::string problem = engine::NavMeshBuilder::CheckGrid(geometry, surface.Settings()); !problem.empty()) {
        _report.Error(file, "", fmt::format("{}: {}", name, problem));
        return;
    }
    const engine::NavMeshBuildResult& built = CheckedNavMeshes::Build(geometry, surface.Settings());
    if (built.mesh == nullptr) {
        _report.Error(file, "", fmt::format("{}: no navigation mesh: {}", name, built.problem));
        return;
    }
    // The same reach the navigation world uses for placement, so the check accepts the distances
    // from the mesh that the game does.
    const glm::vec3 reach = engine::NavigationWorld::PlacementHalfExtents();
    for (const Tarnwick::EnemyController* zombie : zombies) {
        const glm::vec3 at = zombie->GetNode().Position();
        if (!built.mesh->HasPolygonNear(at, reach)) {
            _report.Error(file, "",
                          fmt::format("the zombie \"{}\" stands off the navigation mesh, at ({:g}, {:g}, {:g}): "
                                      "it could never walk to the player",
                                      zombie->GetNode().TreePath(), at.x, at.y, at.z));
        }
    }
}

// Problems name their entry, such as levels[2].sceneName, so the author can find it in the file.
void LevelContentCheck::CheckLevelList(std::string_view bootName) {
    const std::string file(Tarnwick::LevelsPreset::kPath);
    if (_levels == nullptr) {
        _report.Error(file, "", "file not found: the game needs its level list");
        return;
    }
    if (_levels->levels.empty()) {
        _report.Error(file, "levels", "the level list is empty: the game would have no level to load");
        return;
    }
    for (std::size_t i = 0; i < _levels->levels.size(); ++i) {
        const std::string& name = _levels->levels[i].sceneName;
        const std::string place = fmt::format("levels[{}].sceneName", i);
        if (name == bootName) {
            _report.Error(file, place, fmt::format("\"{}\" is the boot scene, not a level", name));
        }
        // Compares with earlier entries only, and stops at the first match. For the names A, B, A,
        // A it reports levels[2] and levels[3], both as listed already at levels[0].
        for (std::size_t j = 0; j < i; ++j) {
            if (_levels->levels[j].sceneName == name) {
                // The build list keeps the first, so every later build index would be off by one.
                _report.Error(file, place, fmt::format("\"{}\" is listed already at levels[{}]", name, j));
                break;
            }
        }
    }
}

bool LevelContentCheck::IsListed(std::string_view path) const {
    if (_levels == nullptr) {
        return false;
    }
    for (const Tarnwick::LevelItem& level : _levels->levels) {
        // The list holds scene names, so each is turned into its content path before comparing.
        if (Tarnwick::LevelsPreset::ScenePath(level.sceneName) == path) {
            return true;
        }
    }
    return false;
}

}  // namespace app
