#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace zm::test {

struct GameRun {
    int exitCode = -1;
    std::string output;  // standard output and error together
};

// Runs the real program with the arguments, each quoted as one word (no shell splits or expands
// them), and waits for it.
GameRun RunGame(const std::vector<std::string>& arguments);
// The same for the authoring commands, zombie-merge-tool.
GameRun RunTool(const std::vector<std::string>& arguments);
nlohmann::json ReadJson(const std::filesystem::path& path);
std::string ReadText(const std::filesystem::path& path);
void WriteText(const std::filesystem::path& path, const std::string& text);

}  // namespace zm::test
