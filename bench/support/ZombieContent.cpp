/*
 * Loads layers, game data and templates once into a single shared object, then hands out template
 * roots, level roots and runtime content from it. Loading steps write to one shared report, and an
 * error found there ends the program. The first call to Get does all the start-up reading, so it
 * belongs before any timed section.
 */
#include "support/ZombieContent.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameComponents.h"
#include "engine/components/EngineComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/SceneLoader.h"

namespace zm::bench {

namespace {

// The order fixes what Zombie(index) returns: index 5 wraps to 1, the Runner.
const char* const kZombieTemplates[] = {"templates/enemies/Walker.json", "templates/enemies/Runner.json",
                                        "templates/enemies/Armored.json", "templates/enemies/Exploder.json"};

[[noreturn]] void Fail(const std::string& problem) {
    std::fprintf(stderr, "zombie content: %s\n", problem.c_str());
    std::exit(1);
}

// Built on first use and shared by the template library and the scene loader, so both know the
// same component types.
const engine::ComponentRegistry& Registry() {
    static const engine::ComponentRegistry registry = [] {
        engine::ComponentRegistry made;
        engine::EngineComponents::Register(made);
        Tarnwick::GameComponents::Register(made);
        return made;
    }();
    return registry;
}

}  // namespace

ZombieContent& ZombieContent::Get() {
    static ZombieContent content;
    return content;
}

ZombieContent::ZombieContent()
    : _root(ZM_CONTENT_DIR),
      _layers(LoadLayers()),
      _data(_root, _report, _layers),
      _templates(_root, Registry(), _layers, &_data.Records()) {
    // A template added to the list without growing the array stops the build.
    static_assert(std::size(kZombieTemplates) == std::size(decltype(_zombies){}));
    for (std::size_t i = 0; i < std::size(kZombieTemplates); ++i) {
        _zombies[i] = _templates.Get(kZombieTemplates[i], _report).root;
        if (_zombies[i] == nullptr) {
            Fail(std::string("cannot read ") + kZombieTemplates[i] + ": " + _report.ToString());
        }
    }
    // What the zombies instantiate as they wake (their skins, effects, health bars) is found among
    // the templates already read, as the game reads them all before it starts.
    for (const std::string& path : _root.ListFiles("templates", ".json")) {
        _templates.Get(path, _report);
    }
    // Also catches errors reported while the layers and game data were loading, before this body
    // ran.
    if (_report.HasErrors()) {
        Fail(_report.ToString());
    }
}

const engine::Node& ZombieContent::Template(const char* path) {
    const engine::Node* root = _templates.Get(path, _report).root;
    // The constructor exits on any error, so one found here was reported by a later read.
    if (root == nullptr || _report.HasErrors()) {
        Fail(std::string("cannot read ") + path + ": " + _report.ToString());
    }
    return *root;
}

std::unique_ptr<engine::Node> ZombieContent::LevelRoot(const char* level, const char* rootName) {
    if (!std::filesystem::exists(_root.FullPath(level))) {
        Fail(std::string("no ") + level + " under " + _root.Directory().string());
    }
    engine::SceneFile file =
        engine::SceneLoader(_root, Registry(), _layers, {&_data.Records(), &_templates, nullptr})
            .Load(level, _report);
    if (_report.HasErrors()) {
        Fail(_report.ToString());
    }
    // The first root with the name is moved out to the caller; the other roots go away with the
    // local scene file.
    for (auto& node : file.Roots) {
        if (node->Name() == rootName) {
            return std::move(node);
        }
    }
    Fail(std::string(level) + " has no root named " + rootName);
}

std::unique_ptr<engine::RuntimeContent> ZombieContent::RuntimeFor(engine::SceneManager& scenes) const {
    return std::make_unique<engine::RuntimeContent>(scenes, _templates, _data.Records());
}

engine::LayerNames ZombieContent::LoadLayers() {
    // Runs before the game data and templates are read, so a wrong content directory is named
    // plainly instead of surfacing as later read errors.
    if (!std::filesystem::exists(_root.FullPath("templates/enemies"))) {
        Fail("no zombie templates under " + _root.Directory().string());
    }
    return engine::LayerNames::Load(_root, _report);
}

}  // namespace zm::bench
