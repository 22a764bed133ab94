#include "app/Script.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace app {
namespace {

// The bounds of --screen.
constexpr int kSmallestScreen = 16;
constexpr int kLargestScreen = 16384;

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
        if (!ParseNumber(text, value) || !std::isfinite(value) || value < 0) {
            return fmt::format("{}: expected seconds (a number >= 0), got \"{}\"", name, text);
        }
        command.seconds = static_cast<float>(value);
        return {};
    };
    auto position = [&]() -> std::string {
        float x = 0;
        float y = 0;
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
        if (!ParseNumber(words[1], command.count) || command.count < 0) {
            return fmt::format("frames: expected a frame count, got \"{}\"", words[1]);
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
            return fmt::format("key: unknown key \"{}\"", words[1]);
        }
        command.key = *key;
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
        return words.size() == 4 ? seconds(words[3]) : std::string();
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
                               kLargestScreen, words[1], words[2]);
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
    return fmt::format("unknown command \"{}\"", name);
}

}  // namespace

Script::ParseResult Script::Load(const std::string& path) {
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
    std::istringstream lines(text);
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
