/*
 * Loads the content folder in dependency order and gathers what is wrong with it in one report, so
 * a single run shows as many problems as possible. The constructor fills the component registry;
 * LoadAll then reads layers, records, templates, sounds and scenes, each step using the results of
 * earlier ones. Level scenes are dropped once checked, while the boot scene is kept for
 * TakeBootScene.
 */
#include "app/GameContent.h"

#include <fmt/format.h>

#include "app/GameComponents.h"
#include "app/LevelContentCheck.h"
#include "app/ScreenButtonsCheck.h"
#include "app/TemplateRootCheck.h"
#include "data/GameConfigs.h"
#include "data/WeaponsDataContainer.h"
#include "engine/components/EngineComponents.h"
#include "persistence/LevelsPreset.h"
#include "sound/SoundIds.h"

namespace app {

// _references is built from _root, which works because _root is declared before it in the class.
GameContent::GameContent(std::filesystem::path directory) : _root(std::move(directory)), _references(_root) {
    engine::EngineComponents::Register(_registry);
    Tarnwick::GameComponents::Register(_registry);
}

std::string GameContent::CheckFolder(const std::filesystem::path& directory) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(directory, error);
    // Tested before the error code, which a missing path may set too, so that case gets the plain
    // "not found" text.
    if (status.type() == std::filesystem::file_type::not_found) {
        return "content folder " + directory.string() + ": not found";
    }
    if (error) {
        return "content folder " + directory.string() + ": " + error.message();
    }
    if (status.type() != std::filesystem::file_type::directory) {
        return "content folder " + directory.string() + ": not a directory";
    }
    return {};
}

// Meant to run once, before Data, Templates or Scenes is called: those dereference pointers that
// are filled here, and the two counts add up from zero.
void GameContent::LoadAll() {
    _layers = engine::LayerNames::Load(_root, _report);
    _data = std::make_unique<Tarnwick::GameData>(_root, _report, _layers, &_references);
    _templates =
        std::make_unique<engine::TemplateLibrary>(_root, _registry, _layers, &_data->Records(), &_references);
    _sceneLoader = std::make_unique<engine::SceneLoader>(
        _root, _registry, _layers, engine::SceneSources{&_data->Records(), _templates.get(), &_references});

    // Getting every template here also checks those that no scene uses. The count is of files,
    // even ones with problems.
    for (const std::string& path : _root.ListFiles(kTemplatesFolder, ".json")) {
        _templates->Get(path, _report);
        ++_templateCount;
    }
    TemplateRootCheck::Check(_data->Records(), *_templates, _report);
    _sounds.Load(_root, _report);
    CheckSoundNames();
    if (!_root.Exists(kBootScene)) {
        _report.Error(std::string(kBootScene), "", "file not found");
    }
    // Every other file must at least be readable JSON (sprites, settings, layouts).
    for (const std::string& path : _root.ListFiles("", ".json")) {
        // Files with a reader of their own are skipped, so their problems are not reported twice.
        // The parsed result is dropped.
        if (!path.starts_with("configs/") && !path.starts_with("templates/") &&
            !path.starts_with("scenes/") && path != engine::SoundBank::kPath) {
            _root.ReadJson(path, _report);
        }
    }
    using Tarnwick::LevelsPreset;
    // The list may be null here; CheckLevelList reports that.
    LevelContentCheck check(_data->Records().Find<LevelsPreset>(LevelsPreset::kPath), _report);
    for (const std::string& path : _root.ListFiles(kScenesFolder, ".json")) {
        engine::SceneFile scene = _sceneLoader->Load(path, _report);
        ++_sceneCount;
        if (path == kBootScene) {
            check.CheckBootScene(path, scene);
            // Needs the boot scene's name, so it runs in this branch, once.
            check.CheckLevelList(LevelContentCheck::BootSceneName(scene));
            ScreenButtonsCheck::Check(scene, *_templates, _report);
            // Moved last, since the checks above still read the scene's trees.
            _bootScene = std::move(scene);
        } else if (path.starts_with(LevelsPreset::kLevelsFolder)) {
            check.CheckLevelScene(path, scene);
        }
    }
}

}  // namespace app

namespace app {

// Needs both the sound bank and the records loaded. Without a sound file there is nothing to
// compare with, so it returns at once.
void GameContent::CheckSoundNames() {
    if (!_root.Exists(engine::SoundBank::kPath)) {
        return;
    }
    const std::string file(engine::SoundBank::kPath);
    for (std::string_view name : Tarnwick::SoundIds::kSounds) {
        if (_sounds.FindSound(name) == nullptr) {
            _report.Error(file, "sounds", fmt::format("the game plays \"{}\", which is not defined here", name));
        }
    }
    for (std::string_view name : Tarnwick::SoundIds::kMusic) {
        if (_sounds.FindMusic(name) == nullptr) {
            _report.Error(file, "music", fmt::format("the game plays the music \"{}\", which is not defined here", name));
        }
    }
    const auto* weapons = _data->Configs().WeaponsDataContainer.Get();
    if (weapons == nullptr) {
        return;
    }
    for (const Tarnwick::WeaponData& weapon : weapons->Weapons()) {
        for (const std::string* name : {&weapon.ShotSound, &weapon.AfterShotSound}) {
            // An empty name means the weapon has no such sound. A missing sound shared by two
            // weapons is reported for each.
            if (!name->empty() && _sounds.FindSound(*name) == nullptr) {
                _report.Error(file, "sounds",
                              fmt::format("the weapon {} plays \"{}\", which is not defined here", weapon.Name(), *name));
            }
        }
    }
}

}  // namespace app
