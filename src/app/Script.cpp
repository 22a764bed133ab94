/*
 * Turns the text of an automation script into a list of commands. Load reads the file and passes
 * its text to Parse, which strips comments, splits each line into words and lets
 * ScriptCommandTable fill in the command. The first problem ends the parse, and its message
 * carries the file name and line.
 */
#include "app/Script.h"

#include "app/ScriptCommandTable.h"

#include <fmt/format.h>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace app {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    std::string word;
    // Splits at any run of whitespace, which also drops the '\r' of Windows line ends. There is no
    // quoting, so an argument cannot contain a space.
    while (stream >> word) {
        words.push_back(word);
    }
    return words;
}

}  // namespace

Script::ParseResult Script::Load(const std::string& path) {
    std::error_code error;
    // Tested first because some systems open a directory as a stream without an error, and it
    // would then pass for an empty script. A missing path is no directory and falls through to the
    // next test.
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
        // Counted before blank and comment lines are skipped, so a command after two such lines is
        // number 3, as an editor shows it.
        ++number;
        if (const std::size_t hash = line.find('#'); hash != std::string::npos) {
            // Cuts at the first '#' even inside a word: "tap A#1" is read as "tap A".
            line.erase(hash);
        }
        const std::vector<std::string> words = SplitWords(line);
        if (words.empty()) {
            continue;
        }
        ScriptCommand command;
        command.line = number;
        if (std::string problem = ScriptCommandTable::Parse(words, command); !problem.empty()) {
            result.error = fmt::format("{}:{}: {}", fileName, number, problem);
            return result;
        }
        result.script._commands.push_back(std::move(command));
    }
    return result;
}

}  // namespace app
