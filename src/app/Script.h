#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/input/Key.h"

namespace app {

// A parsed automation script: one command a line, '#' starts a comment (docs/automation.md).
struct ScriptCommand {
    enum class Type { Frames, Wait, Down, Move, Up, Key, Hold, Dump };
    Type type = Type::Frames;
    int line = 0;
    long long count = 0;       // frames
    float seconds = 0.0f;      // wait, hold
    glm::vec2 position{0.0f};  // down, move, up
    engine::Key key = engine::Key::Space;
    std::string path;  // dump
};

class Script {
public:
    struct ParseResult;
    // Errors read "FILE:LINE: problem".
    static ParseResult Load(const std::string& path);
    static ParseResult Parse(const std::string& text, const std::string& fileName);

    const std::vector<ScriptCommand>& Commands() const { return _commands; }

private:
    std::vector<ScriptCommand> _commands;
};

struct Script::ParseResult {
    Script script;
    std::string error;
};

}  // namespace app
