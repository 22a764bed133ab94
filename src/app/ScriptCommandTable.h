#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/Script.h"

namespace app {

// One argument of a script command: how its words read and which field of the command they fill.
// Build them with the functions below, never by hand; a row lists them in the order they are written.
struct ScriptArgument {
    enum class Kind { Integer, Number, Position, ScreenSize, Key, Word, OneOf, OnOff };
    using Slot = std::variant<long long ScriptCommand::*, float ScriptCommand::*, glm::vec2 ScriptCommand::*,
                              glm::ivec2 ScriptCommand::*, engine::Key ScriptCommand::*,
                              std::string ScriptCommand::*, bool ScriptCommand::*>;

    Kind kind = Kind::Word;
    std::string_view placeholder = {};  // as --help-script and the docs show it: "SECONDS", "X Y"
    Slot slot = {};
    double least = 0.0;  // Integer, Number, ScreenSize: the range taken, both ends included
    double most = 0.0;
    // The "expected ..." of the message that refuses a value: "frames: expected a frame count, got "x"".
    std::string expected = {};
    std::vector<std::string_view> words = {};  // OneOf: the words taken
    bool optional = false;                // only at the end of a row
    double fallback = 0.0;                // an optional number's value when it is left out

    // How many words of the line it reads.
    std::size_t Width() const { return kind == Kind::Position || kind == Kind::ScreenSize ? 2 : 1; }
    // The same argument, optional: left out, a number slot gets `value`, a word slot stays empty.
    ScriptArgument Optional(double value = 0.0) const;
};

// The kinds of arguments. Ranges include both ends.
// A whole number from `least` to `most`; `expected` reads like "a frame count".
ScriptArgument IntegerArgument(std::string_view placeholder, long long ScriptCommand::*slot, long long least,
                               long long most, std::string expected);
// A number with a fractional part, from `least` to `most`.
ScriptArgument NumberArgument(std::string_view placeholder, float ScriptCommand::*slot, double least, double most);
// Seconds of game time from 0 to a day (ScriptCommandTable::kLongestSeconds).
ScriptArgument SecondsArgument(std::string_view placeholder, float ScriptCommand::*slot);
// X Y in screen pixels, two words.
ScriptArgument PositionArgument(glm::vec2 ScriptCommand::*slot);
// W H in pixels, each 16 to 16384, two words.
ScriptArgument ScreenSizeArgument(glm::ivec2 ScriptCommand::*slot);
ScriptArgument KeyArgument(engine::Key ScriptCommand::*slot);
// Any one word: a node name, a condition, a file path.
ScriptArgument WordArgument(std::string_view placeholder, std::string ScriptCommand::*slot);
// One of the words given, stored as written.
ScriptArgument OneOfArgument(std::string_view placeholder, std::vector<std::string_view> words,
                             std::string ScriptCommand::*slot);
// on or off.
ScriptArgument OnOffArgument(bool ScriptCommand::*slot);

// A script command: its name, what the runner does with it, its arguments, and its texts for
// --help-script and docs/automation.md's table (`zombie-merge-tool docs` writes that table).
struct ScriptCommandRow {
    std::string_view name = {};
    ScriptCommand::Type type = ScriptCommand::Type::Action;
    std::vector<ScriptArgument> arguments = {};
    std::string_view help = {};        // one short line for --help-script
    std::string_view effect = {};      // the docs' "effect" column (markdown); the help line when empty
    std::string_view runsFrames = {};  // the docs' "runs frames" column
    // The shape in "NAME takes SHAPE" for a wrong number of words; the arguments' placeholders
    // ("NODE NODE [SECONDS]", or "no arguments") when empty.
    std::string_view takes = {};
    // Runs once the arguments are read, for rules the kinds cannot say: the problem, or an empty text.
    std::string (*check)(const ScriptCommand& command, const std::vector<std::string>& words) = nullptr;
};

// Every script command, as one table: Script::Parse, --help-script and the docs' command table all
// read it. A command is one row here (ScriptCommandTable.cpp) plus its case in ScriptRunner::Execute.
class ScriptCommandTable {
public:
    static constexpr double kLongestSeconds = 86400.0;

    static const std::vector<ScriptCommandRow>& Rows();
    static const ScriptCommandRow* Find(std::string_view name);
    // Reads one line's words (the command's name first) into the command: the problem, or an empty
    // text.
    static std::string Parse(const std::vector<std::string>& words, ScriptCommand& command);
    // The same with the row given: words[0] is not looked at.
    static std::string Parse(const ScriptCommandRow& row, const std::vector<std::string>& words,
                             ScriptCommand& command);
    // "drag NODE NODE [SECONDS]"
    static std::string Synopsis(const ScriptCommandRow& row);
    // What --help-script prints.
    static std::string Help();
    // A word as a message echoes it: cut short when it is long, so a huge bad token stays one line.
    static std::string Echo(std::string_view word);
};

}  // namespace app
