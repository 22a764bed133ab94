#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "data/GameData.h"
#include "engine/audio/SoundBank.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentReport.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/LayerNames.h"
#include "engine/content/ReferenceChecker.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/TemplateLibrary.h"

namespace app {

// Everything the game reads from the content folder, checked as a whole before the game starts:
// the tuning records, every template and every scene. The records and templates stay loaded for the
// whole run (components point into them); scenes other than the boot scene are read again when the
// level manager loads them.
class GameContent {
public:
    static constexpr std::string_view kBootScene = "scenes/Boot.json";
    static constexpr std::string_view kTemplatesFolder = "templates";
    static constexpr std::string_view kScenesFolder = "scenes";

    explicit GameContent(std::filesystem::path directory);
    GameContent(const GameContent&) = delete;
    GameContent& operator=(const GameContent&) = delete;

    // Why `directory` cannot be a content folder (it does not exist, or is not a folder); empty when
    // it can. Checked first, so the player hears about the folder given, not its first missing file.
    static std::string CheckFolder(const std::filesystem::path& directory);

    // Reads and checks everything; every problem goes into the report.
    void LoadAll();

    engine::ContentReport& Report() { return _report; }
    const engine::ContentRoot& Root() const { return _root; }
    const engine::ComponentRegistry& Registry() const { return _registry; }
    Tarnwick::GameData& Data() { return *_data; }
    engine::TemplateLibrary& Templates() { return *_templates; }
    // Reads scenes the way the check did, with every reference resolved.
    const engine::SceneLoader& Scenes() const { return *_sceneLoader; }
    // The boot scene's trees, read by LoadAll; taking them leaves none.
    engine::SceneFile TakeBootScene() { return std::move(_bootScene); }

    // Every sound and piece of music, decoded once; the audio system plays from it.
    const engine::SoundBank& Sounds() const { return _sounds; }

    int TemplateCount() const { return _templateCount; }
    int SceneCount() const { return _sceneCount; }

private:
    // Every name the game plays (SoundIds, each weapon's shot) must be defined in the sound file.
    void CheckSoundNames();

    engine::ContentRoot _root;
    engine::ContentReport _report;
    engine::LayerNames _layers;
    engine::ReferenceChecker _references;
    engine::ComponentRegistry _registry;
    std::unique_ptr<Tarnwick::GameData> _data;
    std::unique_ptr<engine::TemplateLibrary> _templates;
    std::unique_ptr<engine::SceneLoader> _sceneLoader;
    engine::SceneFile _bootScene;
    engine::SoundBank _sounds;
    int _templateCount = 0;
    int _sceneCount = 0;
};

}  // namespace app
