#include "app/GameContent.h"

#include "app/GameComponents.h"
#include "app/LevelContentCheck.h"
#include "app/ScreenButtonsCheck.h"
#include "app/TemplateRootCheck.h"
#include "engine/components/EngineComponents.h"
#include "persistence/LevelsPreset.h"

namespace app {

GameContent::GameContent(std::filesystem::path directory) : _root(std::move(directory)), _references(_root) {
    engine::EngineComponents::Register(_registry);
    Tarnwick::GameComponents::Register(_registry);
}

std::string GameContent::CheckFolder(const std::filesystem::path& directory) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(directory, error);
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

void GameContent::LoadAll() {
    _layers = engine::LayerNames::Load(_root, _report);
    _data = std::make_unique<Tarnwick::GameData>(_root, _report, _layers, &_references);
    _templates =
        std::make_unique<engine::TemplateLibrary>(_root, _registry, _layers, &_data->Records(), &_references);
    _sceneLoader = std::make_unique<engine::SceneLoader>(
        _root, _registry, _layers, engine::SceneSources{&_data->Records(), _templates.get(), &_references});

    for (const std::string& path : _root.ListFiles(kTemplatesFolder, ".json")) {
        _templates->Get(path, _report);
        ++_templateCount;
    }
    TemplateRootCheck::Check(_data->Records(), *_templates, _report);
    if (!_root.Exists(kBootScene)) {
        _report.Error(std::string(kBootScene), "", "file not found");
    }
    // Every other file must at least be readable JSON (sprites, settings, layouts).
    for (const std::string& path : _root.ListFiles("", ".json")) {
        if (!path.starts_with("configs/") && !path.starts_with("templates/") &&
            !path.starts_with("scenes/")) {
            _root.ReadJson(path, _report);
        }
    }
    using Tarnwick::LevelsPreset;
    LevelContentCheck check(_data->Records().Find<LevelsPreset>(LevelsPreset::kPath), _report);
    for (const std::string& path : _root.ListFiles(kScenesFolder, ".json")) {
        engine::SceneFile scene = _sceneLoader->Load(path, _report);
        ++_sceneCount;
        if (path == kBootScene) {
            check.CheckBootScene(path, scene);
            check.CheckLevelList(LevelContentCheck::BootSceneName(scene));
            ScreenButtonsCheck::Check(scene, *_templates, _report);
            _bootScene = std::move(scene);
        } else if (path.starts_with(LevelsPreset::kLevelsFolder)) {
            check.CheckLevelScene(path, scene);
        }
    }
}

}  // namespace app
