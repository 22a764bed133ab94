#include "app/Script.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace app {
namespace {

// The bounds of --screen.
constexpr int kSmallestScreen = 16;
constexpr int kLargestScreen = 16384;
// The longest a single command may run: a day of game time is far beyond any test, and keeps the
// frame counts the runner derives from seconds well inside their integers.
constexpr double kLongestSeconds = 86400.0;
// Words echoed in a message are cut to this many bytes, so a huge bad token stays one readable line.
constexpr std::size_t kLongestEcho = 40;
constexpr double kLongestDragSeconds = 60.0;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Echo(std::string_view word) {
    if (word.size() <= kLongestEcho) {
        return std::string(word);
    }
    return fmt::format("{}... ({} bytes)", word.substr(0, kLongestEcho), word.size());
}

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    std::string word;
    while (stream >> word) {
        words.push_back(word);
    }
    return words;
}

template <class T>
bool ParseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end;
}

// Parses one command; returns the problem, or an empty text.
std::string ParseCommand(const std::vector<std::string>& words, ScriptCommand& command) {
    const std::string& name = words[0];
    auto expectArguments = [&](std::size_t count, const char* shape) -> std::string {
        if (words.size() != count + 1) {
            return fmt::format("{} takes {}", name, shape);
        }
        return {};
    };
    auto expectBetween = [&](std::size_t least, std::size_t most, const char* shape) -> std::string {
        if (words.size() < least + 1 || words.size() > most + 1) {
            return fmt::format("{} takes {}", name, shape);
        }
        return {};
    };
    auto seconds = [&](const std::string& text) -> std::string {
        double value = 0;
        if (!ParseNumber(text, value) || !std::isfinite(value) || value < 0 || value > kLongestSeconds) {
            return fmt::format("{}: expected seconds from 0 to {}, got \"{}\"", name, kLongestSeconds, Echo(text));
        }
        command.seconds = static_cast<float>(value);
        return {};
    };
    auto position = [&]() -> std::string {
        float x = 0;
        float y = 0;
        if (!ParseNumber(words[1], x) || !ParseNumber(words[2], y) || !std::isfinite(x) ||
            !std::isfinite(y)) {
            return fmt::format("{}: expected X Y in screen pixels, got \"{} {}\"", name, Echo(words[1]),
                               Echo(words[2]));
        }
        command.position = {x, y};
        return {};
    };

    if (name == "frames") {
        command.type = ScriptCommand::Type::Frames;
        if (auto problem = expectArguments(1, "a frame count"); !problem.empty())
            return problem;
        if (!ParseNumber(words[1], command.count) || command.count < 0) {
            return fmt::format("frames: expected a frame count, got \"{}\"", Echo(words[1]));
        }
        return {};
    }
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
            return fmt::format("key: unknown key \"{}\"", Echo(words[1]));
        }
        command.key = *key;
        return {};
    }
    if (name == "next-stage" || name == "win-level" || name == "lose-level") {
        command.type = ScriptCommand::Type::Action;
        if (auto problem = expectArguments(0, "no arguments"); !problem.empty())
            return problem;
        command.name = name;
        return {};
    }
    if (name == "until") {
        command.type = ScriptCommand::Type::Until;
        if (auto problem = expectBetween(1, 2, "NAME [TIMEOUT]"); !problem.empty())
            return problem;
        command.name = words[1];
        command.seconds = ScriptCommand::kDefaultUntilTimeout;
        return words.size() == 3 ? seconds(words[2]) : std::string();
    }
    if (name == "tap") {
        command.type = ScriptCommand::Type::Tap;
        if (auto problem = expectArguments(1, "a node name"); !problem.empty())
            return problem;
        command.name = words[1];
        return {};
    }
    if (name == "drag") {
        command.type = ScriptCommand::Type::Drag;
        if (auto problem = expectBetween(2, 3, "NODE NODE [SECONDS]"); !problem.empty())
            return problem;
        command.name = words[1];
        command.target = words[2];
        command.seconds = ScriptCommand::kDefaultDragSeconds;
        if (words.size() == 4) {
            if (auto problem = seconds(words[3]); !problem.empty())
                return problem;
        }
        // A drag is played as one pointer move a frame, queued up front.
        if (command.seconds > kLongestDragSeconds) {
            return fmt::format("drag: a drag lasts at most {} s, got \"{}\"", kLongestDragSeconds, Echo(words[3]));
        }
        return {};
    }
    if (name == "pause") {
        command.type = ScriptCommand::Type::Pause;
        if (words.size() != 2 || (words[1] != "on" && words[1] != "off")) {
            return "pause takes on or off";
        }
        command.paused = words[1] == "on";
        return {};
    }
    if (name == "screen") {
        command.type = ScriptCommand::Type::Screen;
        if (auto problem = expectArguments(2, "W H"); !problem.empty())
            return problem;
        int width = 0;
        int height = 0;
        if (!ParseNumber(words[1], width) || !ParseNumber(words[2], height) || width < kSmallestScreen ||
            height < kSmallestScreen || width > kLargestScreen || height > kLargestScreen) {
            return fmt::format("screen: expected W H in pixels ({} to {}), got \"{} {}\"", kSmallestScreen,
                               kLargestScreen, Echo(words[1]), Echo(words[2]));
        }
        command.screen = {width, height};
        return {};
    }
    if (name == "dump") {
        command.type = ScriptCommand::Type::Dump;
        if (auto problem = expectArguments(1, "a file name"); !problem.empty())
            return problem;
        command.path = words[1];
        return {};
    }
    return fmt::format("unknown command \"{}\"", Echo(name));
}

}  // namespace

Script::ParseResult Script::Load(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        return {{}, fmt::format("{}: cannot read the script: it is a directory", path)};
    }
    std::ifstream file(path);
    if (!file) {
        return {{}, fmt::format("{}: cannot read the script", path)};
    }
    std::stringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path);
}

Script::ParseResult Script::Parse(const std::string& text, const std::string& fileName) {
    ParseResult result;
    result.script._fileName = fileName;
    // Editors on some systems start a UTF-8 file with a byte-order mark; it is no part of a command.
    std::istringstream lines(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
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
