/*
 * Loads the tuning records under the configs folder while GameData is being constructed. The root
 * record comes first; then the path of each listed file gives a type name, which is looked up in a
 * table of loaders that put the record into the shared store. Problems go to the content report
 * and do not stop the loading.
 */
#include "data/GameData.h"

#include <array>
#include <string>
#include <utility>

#include "data/LoomCameraShakePreset.h"
#include "persistence/LevelsPreset.h"

namespace Tarnwick {
namespace {

using LoadAs = void (*)(engine::RecordStore&, const std::string&);

struct RecordType {
    std::string_view Name;
    LoadAs Load;
};

// Gives the loaders of all record types one signature, so that the table can hold them as plain
// function pointers.
template <class T>
void Load(engine::RecordStore& records, const std::string& path) {
    records.Load<T>(path);
}

// A new record type needs a row here and a larger array size; without the row its files are
// reported as errors.
constexpr std::array<RecordType, 9> kRecordTypes{{
    {"GameConfigs", &Load<GameConfigs>},
    {"PrefabsContainer", &Load<PrefabsContainer>},
    {"WeaponsDataContainer", &Load<WeaponsDataContainer>},
    {"UpgradesController", &Load<UpgradesController>},
    {"LevelsDataContainer", &Load<LevelsDataContainer>},
    {"EnemyConfigs", &Load<EnemyConfigs>},
    {"ArmorSet", &Load<ArmorSet>},
    {"LevelsPreset", &Load<LevelsPreset>},
    {"LoomCameraShakePreset", &Load<LoomCameraShakePreset>},
}};

// "configs/EnemyConfigs/Walker.json" -> "EnemyConfigs"; "configs/GameConfigs.json" -> "GameConfigs".
std::string_view RecordTypeName(std::string_view path) {
    // Expects a path that starts with the folder and ends in .json, as the listing supplies.
    // Dropping 7 + 1 characters from "configs/GameConfigs.json" leaves "GameConfigs.json", and
    // cutting the 5 of the extension leaves the type name. The result points into path.
    std::string_view inside = path.substr(GameData::kConfigsFolder.size() + 1);
    const std::size_t slash = inside.find('/');
    if (slash != std::string_view::npos) {
        return inside.substr(0, slash);
    }
    return inside.substr(0, inside.size() - std::string_view(".json").size());
}

}  // namespace

GameData::GameData(const engine::ContentRoot& root, engine::ContentReport& report)
    : GameData(root, report, engine::LayerNames::Load(root, report)) {}

GameData::GameData(const engine::ContentRoot& root, engine::ContentReport& report, engine::LayerNames layers,
                   const engine::ReferenceChecker* references)
    : _records(root, report, std::move(layers)) {
    // Must precede the first Load, so that the root record's references are checked as well.
    _records.SetReferenceChecker(references);
    // Loaded by its type because Configs() needs the pointer, which the table's loaders do not
    // return.
    _configs = _records.Load<GameConfigs>(kGameConfigsPath);
    for (const std::string& path : root.ListFiles(kConfigsFolder, ".json")) {
        LoadFile(path);
    }
}

const GameConfigs& GameData::Configs() const {
    return _configs != nullptr ? *_configs : _defaultConfigs;
}

const EnemyConfigs* GameData::FindEnemyConfigs(std::string_view path) const {
    return _records.Find<EnemyConfigs>(path);
}

const ArmorSet* GameData::FindArmorSet(std::string_view path) const {
    return _records.Find<ArmorSet>(path);
}

void GameData::LoadFile(const std::string& path) {
    const std::string_view typeName = RecordTypeName(path);
    for (const RecordType& type : kRecordTypes) {
        if (type.Name == typeName) {
            type.Load(_records, path);
            return;
        }
    }
    // Reached when no row matches; the constructor then goes on with the next file.
    _records.Report().Error(path, "", "not a record file: name the file or its folder after a record type");
}

}  // namespace Tarnwick
