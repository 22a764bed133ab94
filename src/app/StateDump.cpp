#include "app/StateDump.h"

#include <fmt/format.h>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "core/Game.h"
#include "engine/runtime/Engine.h"
#include "persistence/LevelLoader.h"
#include "persistence/LevelManager.h"
#include "persistence/SaveBox.h"

namespace app {

namespace {

nlohmann::ordered_json LevelState(const engine::Engine& engine, const Tarnwick::Game* game) {
    const Tarnwick::LevelManager* manager = game != nullptr ? game->GetLevelManager() : nullptr;
    const Tarnwick::LevelLoader* loader = manager != nullptr ? manager->Loader() : nullptr;
    nlohmann::ordered_json level;
    level["scene"] = nullptr;
    if (loader != nullptr && !loader->CurrentScene().empty()) {
        level["scene"] = loader->CurrentScene();
    }
    level["hasScene"] = loader != nullptr && loader->HasScene();
    level["history"] = loader != nullptr ? loader->scenesHistory : std::vector<std::string>{};
    const engine::Scene* active = engine.Scenes().ActiveScene();
    level["activeScene"] = nullptr;
    if (active != nullptr) {
        level["activeScene"] = active->Name();
    }
    level["activeBuildIndex"] = active != nullptr ? active->BuildIndex() : -1;
    return level;
}

}  // namespace

nlohmann::ordered_json StateDump::Build(const engine::Engine& engine, const Tarnwick::Game* game) {
    const engine::Time& time = engine.GetTime();
    nlohmann::ordered_json state;
    state["frame"] = time.FrameCount();
    state["time"] = time.TimeSinceStart();
    state["unscaledTime"] = time.RealtimeSinceStartup();
    state["timeScale"] = time.TimeScale();
    const Tarnwick::SaveBox saved = game != nullptr ? game->mainSB : Tarnwick::SaveBox{};
    nlohmann::ordered_json save = nlohmann::ordered_json::object();
    for (const Tarnwick::SaveBox::Field& field : Tarnwick::SaveBox::Fields()) {
        if (field.IsBool()) {
            save[std::string(field.Key())] = field.GetBool(saved);
        } else {
            save[std::string(field.Key())] = field.GetInt(saved);
        }
    }
    state["save"] = std::move(save);
    state["level"] = LevelState(engine, game);
    engine.DumpSections().WriteTo(state);
    return state;
}

std::string StateDump::Write(const std::string& path, const nlohmann::ordered_json& state) {
    std::ofstream file(path, std::ios::trunc);
    if (!file) {
        return fmt::format("{}: cannot write the state dump: {}", path, std::strerror(errno));
    }
    file << state.dump(2) << '\n';
    file.close();
    if (!file) {
        return fmt::format("{}: cannot write the state dump", path);
    }
    return {};
}

}  // namespace app
