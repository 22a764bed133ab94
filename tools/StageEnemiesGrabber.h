#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Node;
}

namespace Tarnwick {

// The authoring command "Grab All Stage Enemies" on a level file: builds the level with the engine
// to learn every zombie's world position, lets the level's LevelDesignController hand the zombies to
// its stages by x, and writes the new Enemies lists back as node paths. Every other field and the
// key order stay as they were; the file is laid out by ContentJsonWriter and loses its comments.
//
// The content folder is the nearest folder above the file that holds settings/layers.json (the
// file's own folder when none does): templates and layers are read from there.
class StageEnemiesGrabber {
public:
    struct StageGroup {
        std::size_t Stage = 0;
        std::size_t ZombieCount = 0;
    };

    struct Outcome {
        bool IsOk = true;
        // The file and what is wrong; the file is left untouched.
        std::string Error;
        // Problems of the level that do not stop the command (a template that cannot be read).
        std::vector<std::string> Notes;
        // The groups that were rewritten, in stage order.
        std::vector<StageGroup> Groups;
    };

    static Outcome GrabFile(const std::filesystem::path& levelFile);

    // "Stage/Zombies/Walker 1": the names from the top of the file down to the node.
    static std::string PathOf(const engine::Node& node);

private:
    static std::filesystem::path FindContentFolder(const std::filesystem::path& levelFile);
    // The JSON object of the file's one LevelDesignController, or null. A component whose type is
    // not a string stops the search with `error`, named by its JSON path (`path` is the node's,
    // "" or ending in ".").
    static nlohmann::ordered_json* FindControllerJson(nlohmann::ordered_json& node, const std::string& path,
                                                      int& found, std::string& error);
};

}  // namespace Tarnwick
