/*
 * Reads a script into a list of typed commands, so a syntax error anywhere is found before a
 * command runs. Load reads the whole file and passes its text to Parse, which strips comments,
 * splits each line into words and lets ParseCommand fill one ScriptCommand. The first bad line
 * ends the parse. The commands before it stay in the result, so callers must check the error
 * first.
 */
#include "app/Script.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace app {
namespace {

// Extraction skips any run of whitespace, so indentation, tabs and the carriage return of a
// Windows line ending disappear. A blank line gives an empty list.
std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    std::string word;
    while (stream >> word) {
        words.push_back(word);
    }
    return words;
}

// Accepts a word only if all of it is a number: "5" passes, "5s" doesn't.
template <class T>
bool ParseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end;
}

// Parses one command; returns the problem, or an empty text.
std::string ParseCommand(const std::vector<std::string>& words, ScriptCommand& command) {
    // There is a first word because Parse skips lines that have none.
    const std::string& name = words[0];
    // count leaves out the command's own name: "move 10 20" is three words for a count of 2. This
    // check must come before seconds() and position(), since position() reads words[1] and
    // words[2] without looking at the size.
    auto expectArguments = [&](std::size_t count, const char* shape) -> std::string {
        if (words.size() != count + 1) {
            return fmt::format("{} takes {}", name, shape);
        }
        return {};
    };
    auto seconds = [&](const std::string& text) -> std::string {
        double value = 0;
        // The parse accepts "inf" and "nan", and value < 0 is false for both, so the finite check
        // is what stops them.
        if (!ParseNumber(text, value) || !std::isfinite(value) || value < 0) {
            return fmt::format("{}: expected seconds (a number >= 0), got \"{}\"", name, text);
        }
        command.seconds = static_cast<float>(value);
        return {};
    };
    auto position = [&]() -> std::string {
        float x = 0;
        float y = 0;
        // Any finite numbers will do; negative positions and ones beyond the screen pass.
        if (!ParseNumber(words[1], x) || !ParseNumber(words[2], y) || !std::isfinite(x) ||
            !std::isfinite(y)) {
            return fmt::format("{}: expected X Y in screen pixels, got \"{} {}\"", name, words[1], words[2]);
        }
        command.position = {x, y};
        return {};
    };

    if (name == "frames") {
        command.type = ScriptCommand::Type::Frames;
        if (auto problem = expectArguments(1, "a frame count"); !problem.empty())
            return problem;
        // "frames 0" is valid and runs no frame.
        if (!ParseNumber(words[1], command.count) || command.count < 0) {
            return fmt::format("frames: expected a frame count, got \"{}\"", words[1]);
        }
        return {};
    }
    // Both store a duration in the same field; only the type tells the runner whether to press the
    // pointer first.
    if (name == "wait" || name == "hold") {
        command.type = name == "wait" ? ScriptCommand::Type::Wait : ScriptCommand::Type::Hold;
        if (auto problem = expectArguments(1, "SECONDS"); !problem.empty())
            return problem;
        return seconds(words[1]);
    }
    if (name == "down" || name == "move" || name == "up") {
        command.type = name == "down"   ? ScriptCommand::Type::Down
                       : name == "move" ? ScriptCommand::Type::Move
                                        : ScriptCommand::Type::Up;
        if (auto problem = expectArguments(2, "X Y"); !problem.empty())
            return problem;
        return position();
    }
    if (name == "key") {
        command.type = ScriptCommand::Type::Key;
        if (auto problem = expectArguments(1, "a key name"); !problem.empty())
            return problem;
        auto key = engine::KeyFromName(words[1]);
        if (!key) {
            return fmt::format("key: unknown key \"{}\"", words[1]);
        }
        command.key = *key;
        return {};
    }
    if (name == "dump") {
        command.type = ScriptCommand::Type::Dump;
        if (auto problem = expectArguments(1, "a file name"); !problem.empty())
            return problem;
        // The path is a single word, so a file name with a space in it counts as two arguments and
        // is refused.
        command.path = words[1];
        return {};
    }
    return fmt::format("unknown command \"{}\"", name);
}

}  // namespace

Script::ParseResult Script::Load(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        return {{}, fmt::format("{}: cannot read the script", path)};
    }
    std::stringstream text;
    // An empty file leaves the text empty, which parses to a script without commands and no error.
    text << file.rdbuf();
    return Parse(text.str(), path);
}

Script::ParseResult Script::Parse(const std::string& text, const std::string& fileName) {
    ParseResult result;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Counted before blank and comment lines are skipped, so the number in a message matches
        // the line in an editor, starting at 1.
        ++number;
        // The cut is made at the first '#' even inside a word: "dump a#b" becomes "dump a".
        if (const std::size_t hash = line.find('#'); hash != std::string::npos) {
            line.erase(hash);
        }
        const std::vector<std::string> words = SplitWords(line);
        if (words.empty()) {
            continue;
        }
        ScriptCommand command;
        command.line = number;
        if (std::string problem = ParseCommand(words, command); !problem.empty()) {
            result.error = fmt::format("{}:{}: {}", fileName, number, problem);
            return result;
        }
        result.script._commands.push_back(std::move(command));
    }
    return result;
}

}  // namespace app
