#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/input/Key.h"

namespace app {

// One parsed line of an automation script: one command a line, '#' starts a comment
// (docs/automation.md). The fields a command's arguments fill are named in its row of ScriptCommandTable.
struct ScriptCommand {
    // What the script runner does with the command (ScriptRunner::Execute); ScriptCommandTable's rows
    // say which words make each one.
    enum class Type {
        Frames,
        Wait,
        Down,
        Move,
        Up,
        Key,
        Hold,
        Dump,
        Screenshot,
        Until,
        Tap,
        Drag,
        Pause,
        Screen,
        Action,
        Aim,
        AimAt,
        Fight,
    };
    static constexpr float kDefaultUntilTimeout = 60.0f;
    static constexpr float kDefaultDragSeconds = 0.3f;

    Type type = Type::Frames;
    int line = 0;
    long long count = 0;       // frames
    static constexpr float kNoTimeLimit = -1.0f;

    float seconds = 0.0f;      // wait, hold; until (the timeout), drag; aim-at and fight (kNoTimeLimit)
    glm::vec2 position{0.0f};  // down, move, up, aim
    engine::Key key = engine::Key::Space;
    std::string path;      // dump, screenshot
    std::string name;      // until (the condition), tap and drag (the node), a developer action, aim-at's TARGET
    std::string target;    // drag (the node it ends on), aim-at's PART
    bool paused = false;   // pause
    glm::ivec2 screen{0};  // screen
};

class Script {
public:
    struct ParseResult;
    // Errors read "FILE:LINE: problem".
    static ParseResult Load(const std::string& path);
    static ParseResult Parse(const std::string& text, const std::string& fileName);

    const std::vector<ScriptCommand>& Commands() const { return _commands; }
    // As given to Load or Parse, for messages about a command.
    const std::string& FileName() const { return _fileName; }

private:
    std::vector<ScriptCommand> _commands;
    std::string _fileName;
};

struct Script::ParseResult {
    Script script;
    std::string error;
};

}  // namespace app
