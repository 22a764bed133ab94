#pragma once

#include <string_view>

#include "data/ArmorSet.h"
#include "data/EnemyConfigs.h"
#include "data/GameConfigs.h"
#include "engine/content/ContentReport.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/LayerNames.h"
#include "engine/content/RecordStore.h"
#include "engine/content/ReferenceChecker.h"

namespace Tarnwick {

// Every tuning record of the game, read from content/configs/ into one owner before the game
// starts. A file's record type is its name (configs/GameConfigs.json) or the name of its folder
// (configs/EnemyConfigs/Walker.json), so every file is checked even before anything refers to it,
// and scenes later resolve their references to the same objects through Records().
class GameData {
public:
    static constexpr std::string_view kConfigsFolder = "configs";
    static constexpr std::string_view kGameConfigsPath = "configs/GameConfigs.json";

    // Record fields name layers by the project's layer names; without them they are read from the
    // content's settings.
    // With a reference checker, template and sprite references must name existing files.
    GameData(const engine::ContentRoot& root, engine::ContentReport& report, engine::LayerNames layers,
             const engine::ReferenceChecker* references = nullptr);
    GameData(const engine::ContentRoot& root, engine::ContentReport& report);
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    // Defaults when configs/GameConfigs.json could not be read; the report says why.
    const GameConfigs& Configs() const;
    const EnemyConfigs* FindEnemyConfigs(std::string_view path) const;
    const ArmorSet* FindArmorSet(std::string_view path) const;

    engine::RecordStore& Records() { return _records; }
    const engine::RecordStore& Records() const { return _records; }

private:
    void LoadFile(const std::string& path);

    engine::RecordStore _records;
    const GameConfigs* _configs = nullptr;
    GameConfigs _defaultConfigs;
};

}  // namespace Tarnwick
