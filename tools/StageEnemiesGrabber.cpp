/*
 * Rewrites the Enemies lists of a level file from where its zombies stand. The level is held
 * twice: as ordered JSON, which is edited and written back, and as a scene built by the engine,
 * which supplies the positions and the controller's stages. GrabFile reads the JSON, builds the
 * scene, checks that the controller and the zombies can be matched between the two, lets the
 * controller fill its stages and copies the result into the JSON as node paths. The disk is
 * written last, so a refusal before that leaves the file as it was.
 */
#include "tools/StageEnemiesGrabber.h"

#include <fstream>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "app/GameComponents.h"
#include "combat/EnemyController.h"
#include "combat/LevelDesignController.h"
#include "engine/components/EngineComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentJsonParser.h"
#include "engine/content/ContentJsonWriter.h"
#include "engine/content/ContentReport.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/LayerNames.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/TemplateLibrary.h"

namespace Tarnwick {

namespace {

using Outcome = StageEnemiesGrabber::Outcome;
using Json = nlohmann::ordered_json;

// Compared letter for letter with the "type" text of the components in the file's JSON.
constexpr std::string_view kControllerType = "LevelDesignController";
// The lists this command rewrites: what the file says there now does not matter.
constexpr std::string_view kRewrittenPath = ".EnemiesGroup.Enemies";

// Starts from a fresh Outcome, so notes and groups gathered before the failure are dropped.
Outcome Failure(const std::filesystem::path& file, std::string_view error) {
    Outcome outcome;
    outcome.IsOk = false;
    outcome.Error = fmt::format("{}: {}", file.string(), error);
    return outcome;
}

// Duplicate keys are left out: the engine's read of the same file reports them as notes.
std::optional<Json> ReadDocument(const std::filesystem::path& file, std::string& error) {
    engine::ContentReport report;
    std::optional<Json> document = engine::ContentJsonParser::ParseFile<Json>(file, report);
    if (!document) {
        // Relies on ParseFile having reported an error whenever it returns no document.
        error = report.FirstError()->PathAndText();
    }
    return document;
}

// Inactive nodes count too, so a zombie that is switched off in the level still gets a stage. The
// pointers belong to the scene and are good only while it lives.
template <class T>
std::vector<T*> CollectAll(const engine::SceneFile& scene) {
    std::vector<T*> found;
    for (const auto& root : scene.Roots) {
        root->GetComponentsInChildren<T>(found, /*includeInactive=*/true);
    }
    return found;
}

// The node a reference with this path would name: the first root of that name that has it.
const engine::Node* Resolve(const engine::SceneFile& scene, std::string_view path) {
    // Without a slash this is npos, and substr(0, npos) below compares the whole path with the
    // root's name.
    const std::size_t slash = path.find('/');
    for (const auto& root : scene.Roots) {
        if (root->Name() != path.substr(0, slash)) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return root.get();
        }
        // Roots may share a name, so a root that lacks the rest of the path does not end the
        // search.
        if (const engine::Node* found = root->Find(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

// The first test looks anywhere in the path, so a problem at an index inside an Enemies list is
// dropped as well. The second looks only at the end: a problem deeper inside a stage is still
// reported.
std::vector<std::string> NotesOf(const engine::ContentReport& report) {
    std::vector<std::string> notes;
    for (const engine::ContentProblem& problem : report.Problems()) {
        // The controller's warning about zombies in no group sits on its Stages.
        if (problem.Path.find(kRewrittenPath) == std::string::npos && !problem.Path.ends_with(".Stages")) {
            notes.push_back(problem.Format());
        }
    }
    return notes;
}

// Opening empties the old file, so the document must be complete before this is called. A failed
// open also leaves the stream in a failed state, which is why one test at the end is enough for
// both.
bool WriteDocument(const std::filesystem::path& file, const Json& document) {
    std::ofstream output(file, std::ios::binary | std::ios::trunc);
    output << engine::ContentJsonWriter::Write(document);
    return static_cast<bool>(output);
}

engine::ComponentRegistry MakeRegistry() {
    engine::ComponentRegistry registry;
    engine::EngineComponents::Register(registry);
    GameComponents::Register(registry);
    return registry;
}

// The level as the engine builds it, with the templates and layers of its content folder, and what
// it needs kept alive. Records are not needed: only positions and the controller's fields matter.
struct BuiltLevel {
    // The members are built in the order they are declared below, whatever the order of this list.
    BuiltLevel(const std::filesystem::path& folder, const std::string& contentPath)
        : root(folder),
          layers(engine::LayerNames::Load(root, report)),
          registry(MakeRegistry()),
          templates(root, registry, layers),
          scene(
              engine::SceneLoader(root, registry, layers, engine::SceneSources{nullptr, &templates, nullptr})
                  .Load(contentPath, report)) {}

    // Each member uses some above it: `layers` loads with `root` and `report`, `templates` needs
    // the registry and the layers, and `scene` needs them all. Being last, the scene is also
    // destroyed first, while what it was built with still exists. Keep this order.
    engine::ContentRoot root;
    engine::ContentReport report;
    engine::LayerNames layers;
    engine::ComponentRegistry registry;
    engine::TemplateLibrary templates;
    engine::SceneFile scene;
};

// The level's one controller, or null with the reason in `error`.
LevelDesignController* FindController(const engine::SceneFile& scene, std::string& error) {
    // Counts controllers in the built scene, where one from a template looks like any other.
    // GrabFile therefore counts them again in the JSON.
    const std::vector<LevelDesignController*> controllers = CollectAll<LevelDesignController>(scene);
    if (controllers.size() == 1) {
        return controllers.front();
    }
    error = controllers.empty()
                ? "no LevelDesignController in the level"
                : fmt::format("{} LevelDesignControllers; a level has one", controllers.size());
    return nullptr;
}

// A path that would name another zombie (or another node first) cannot be written as a reference.
std::string FindSharedPath(const engine::SceneFile& scene, const std::vector<EnemyController*>& enemies) {
    // Turns each zombie into its path and back. With two zombies at "Stage/Walker", Resolve
    // returns the first for both, so the check fails at the second, whose reference would have
    // picked the wrong node.
    for (const EnemyController* enemy : enemies) {
        const std::string path = StageEnemiesGrabber::PathOf(enemy->GetNode());
        if (Resolve(scene, path) != &enemy->GetNode()) {
            return fmt::format("two nodes have the path \"{}\": give the zombies distinct names", path);
        }
    }
    return {};
}

// Only the Enemies key is replaced; the stage's other keys stay. A missing EnemiesGroup and one
// written as null end up alike, because operator[] adds a missing key as null.
std::string WriteGroup(const EnemiesGroup& group, std::size_t stage, Json& stageJson) {
    if (!stageJson.is_object()) {
        return fmt::format("Stages[{}]: expected an object", stage);
    }
    Json& groupJson = stageJson["EnemiesGroup"];
    if (groupJson.is_null()) {
        groupJson = Json::object();
    }
    if (!groupJson.is_object()) {
        return fmt::format("Stages[{}].EnemiesGroup: expected an object", stage);
    }
    Json paths = Json::array();
    // The handles are followed without a null check: the group must be one the controller has just
    // filled from the living scene. An empty group gives an empty list.
    for (const engine::Handle<EnemyController>& enemy : group.Enemies) {
        paths.push_back(StageEnemiesGrabber::PathOf(enemy->GetNode()));
    }
    groupJson["Enemies"] = std::move(paths);
    return {};
}

// Replaces the Enemies list of every filled stage in the controller's JSON, adding what is missing
// at the end of its object so that the keys already there keep their order.
std::string WriteGroups(const LevelDesignController& controller, const std::vector<std::size_t>& filled,
                        Json& controllerJson, Outcome& outcome) {
    Json& fields = controllerJson["fields"];
    if (fields.is_null()) {
        fields = Json::object();
    }
    if (!fields.is_object()) {
        return "the LevelDesignController's fields must be an object";
    }
    // Taken only after `fields` is known to be an object. An ordered object keeps its entries in a
    // vector, so adding a key can move its neighbours; a reference to a sibling value must not be
    // held across such an insertion.
    Json& stages = fields["Stages"];
    if (stages.is_null()) {
        stages = Json::array();
    }
    if (!stages.is_array()) {
        return "the LevelDesignController's Stages must be a list";
    }
    // Makes an index mean the same stage in both forms. With three stages in the controller and
    // one in the file, two empty objects are appended, so stages[2] exists when it is filled.
    while (stages.size() < controller.Stages.size()) {
        stages.push_back(Json::object());
    }
    // An error in a later stage leaves the earlier ones already changed in the JSON, which does no
    // harm because GrabFile then skips the write.
    for (std::size_t stage : filled) {
        if (std::string error = WriteGroup(controller.Stages[stage].EnemiesGroup, stage, stages[stage]);
            !error.empty()) {
            return error;
        }
        outcome.Groups.push_back({stage, controller.Stages[stage].EnemiesGroup.Enemies.size()});
    }
    return {};
}

}  // namespace

// Climbs from the node to its root, putting each parent's name in front. The separator must stay
// the one Resolve splits at.
std::string StageEnemiesGrabber::PathOf(const engine::Node& node) {
    std::string path = node.Name();
    for (const engine::Node* parent = node.Parent(); parent != nullptr; parent = parent->Parent()) {
        path = parent->Name() + "/" + path;
    }
    return path;
}

std::filesystem::path StageEnemiesGrabber::FindContentFolder(const std::filesystem::path& levelFile) {
    // Made absolute first: a bare file name has an empty parent path, which would leave no folders
    // to climb.
    const std::filesystem::path start = std::filesystem::absolute(levelFile).parent_path();
    for (std::filesystem::path folder = start; !folder.empty(); folder = folder.parent_path()) {
        if (std::filesystem::exists(folder / std::string(engine::LayerNames::kFile))) {
            return folder;
        }
        // The parent of the filesystem's root is the root itself, so without this test the loop
        // would not end.
        if (folder == folder.parent_path()) {
            break;
        }
    }
    return start;
}

// Walks the JSON depth first and adds to `found` across the whole recursion. The returned pointer
// is the last match, so it identifies the controller only when `found` is 1. After an error the
// result may still be non-null; callers must test `error` first.
Json* StageEnemiesGrabber::FindControllerJson(Json& node, const std::string& path, int& found,
                                              std::string& error) {
    Json* controller = nullptr;
    if (const auto components = node.find("components"); components != node.end() && components->is_array()) {
        for (std::size_t i = 0; i < components->size(); ++i) {
            Json& component = (*components)[i];
            // The end iterator stands for "no type" here, so an entry that is not an object and an
            // object without a type are skipped alike.
            const auto type = component.is_object() ? component.find("type") : component.end();
            if (type == component.end()) {
                continue;
            }
            if (!type->is_string()) {
                error = fmt::format("{}components[{}].type: expected a component type name, got {}", path, i,
                                    engine::JsonReader::Describe(*type));
                return nullptr;
            }
            if (*type == kControllerType) {
                controller = &component;
                ++found;
            }
        }
    }
    for (const char* list : {"nodes", "children"}) {
        const auto children = node.find(list);
        if (children == node.end() || !children->is_array()) {
            continue;
        }
        for (std::size_t i = 0; i < children->size() && error.empty(); ++i) {
            Json& child = (*children)[i];
            if (!child.is_object()) {
                continue;
            }
            // The path grows with the descent: the third child of the first node gets
            // "nodes[0].children[2].", to which an error adds "components[1].type".
            if (Json* inChild =
                    FindControllerJson(child, fmt::format("{}{}[{}].", path, list, i), found, error)) {
                controller = inChild;
            }
        }
    }
    return controller;
}

StageEnemiesGrabber::Outcome StageEnemiesGrabber::GrabFile(const std::filesystem::path& levelFile) {
    std::string error;
    std::optional<Json> document = ReadDocument(levelFile, error);
    if (!document) {
        return Failure(levelFile, error);
    }
    const std::filesystem::path folder = FindContentFolder(levelFile);
    // The loader takes a path relative to the content folder, with forward slashes: a file
    // levels/one.json below that folder is loaded as "levels/one.json" wherever the command was
    // started.
    const BuiltLevel level(
        folder, std::filesystem::relative(std::filesystem::absolute(levelFile), folder).generic_string());

    LevelDesignController* controller = FindController(level.scene, error);
    if (controller == nullptr) {
        return Failure(levelFile, error);
    }
    int written = 0;
    Json* controllerJson = FindControllerJson(*document, "", written, error);
    if (!error.empty()) {
        return Failure(levelFile, error);
    }
    // The scene is already known to hold one controller, so a count of zero means that it came in
    // through a template and this file has no fields to rewrite.
    if (written != 1) {
        return Failure(
            levelFile,
            "the LevelDesignController must be written in the level file, not come from a template");
    }
    const std::vector<EnemyController*> enemies = CollectAll<EnemyController>(level.scene);
    // Checked before any grouping, over all zombies and not just those that end up in a stage.
    error = FindSharedPath(level.scene, enemies);
    if (!error.empty()) {
        return Failure(levelFile, error);
    }

    Outcome outcome;
    outcome.Notes = NotesOf(level.report);
    // Returns the indexes of the stages it filled. A stage that is not among them keeps the list
    // the file already has.
    const std::vector<std::size_t> filled = controller->GrabAllStageEnemies(enemies);
    error = WriteGroups(*controller, filled, *controllerJson, outcome);
    if (error.empty() && !WriteDocument(levelFile, *document)) {
        error = "cannot write the file";
    }
    return error.empty() ? outcome : Failure(levelFile, error);
}

}  // namespace Tarnwick
