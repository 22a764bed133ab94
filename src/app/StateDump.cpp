#include "app/StateDump.h"

#include <cerrno>
#include <cstring>
#include <fmt/format.h>
#include <fstream>

#include "core/Game.h"
#include "engine/runtime/Engine.h"
#include "persistence/SaveBox.h"

namespace app {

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
