#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class Engine;
}

namespace Tarnwick {
class Game;
}

namespace app {

// The game's state as JSON, for automation and end-to-end tests (docs/automation.md): the
// program's own fields, then the sections subsystems registered with the engine.
class StateDump {
public:
    static nlohmann::ordered_json Build(const engine::Engine& engine, const Tarnwick::Game* game);
    // Returns an empty text on success, else one line naming the file and the problem.
    static std::string Write(const std::string& path, const nlohmann::ordered_json& state);
};

}  // namespace app
