/*
 * Runs the built programs as child processes and moves text and JSON between tests and files.
 * RunGame and RunTool differ only in the binary they hand to Run, which quotes each word, reads
 * the merged output to its end and then collects the exit code.
 */
#include "support/GameRun.h"

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace zm::test {

namespace {
// Inside single quotes the shell leaves every character alone but the quote itself, which is
// written as close, escaped quote, reopen: it's becomes 'it'\''s'.
std::string Quote(const std::string& argument) {
    std::string quoted;
    quoted.reserve(argument.size() + 2);
    quoted.push_back('\'');
    for (char c : argument) {
        if (c == '\'') {
            quoted.append("'\\''");
        } else {
            quoted.push_back(c);
        }
    }
    quoted.push_back('\'');
    return quoted;
}

GameRun Run(const char* program, const std::vector<std::string>& arguments) {
    std::string command = Quote(program);
    for (const std::string& argument : arguments) {
        command.push_back(' ');
        command.append(Quote(argument));
    }
    // Left unquoted, because the shell has to act on it.
    command.append(" 2>&1");
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        // A pipe that cannot be opened gives exit code -1 and no output.
        return run;
    }
    std::array<char, 4096> buffer{};
    std::size_t read = 0;
    // Reading to the end before pclose keeps the child from blocking on a full pipe.
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.output.append(buffer.data(), read);
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

GameRun RunGame(const std::vector<std::string>& arguments) {
    return Run(ZM_GAME_BINARY, arguments);
}

GameRun RunTool(const std::vector<std::string>& arguments) {
    return Run(ZM_TOOL_BINARY, arguments);
}

// A missing or malformed file throws from parse, while ReadText gives an empty string for a
// missing one.
nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream file(path);
    return nlohmann::json::parse(file);
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path);
    file << text;
}

}  // namespace zm::test
