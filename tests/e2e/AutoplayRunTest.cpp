// The real program playing its own loop: START, the board, the fights, the result screens, the next
// level, all through the finger's paths, one line per level attempt.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/TempDir.h"

namespace zm::test {
namespace {

std::vector<nlohmann::json> Lines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

GameRun Campaign(const TempDir& dir, const std::string& name, const std::string& policy, int levels) {
    return RunGame({"--headless", "--data-dir", (dir.Path() / name).string(), "--autoplay", policy, "--levels",
                    std::to_string(levels), "--seed", "3", "--autoplay-log", (dir.Path() / (name + ".jsonl")).string(),
                    "--verbosity", "Errors"});
}

// Two levels from a fresh save: the tutorial's board, two wins, and the coins and purchases each
// line reports follow on from the line before. The same seed plays the same campaign again.
TEST(AutoplayRunTest, PlaysLevelsThroughTheBoardAndTheFightsTheSameWayForASeed) {
    TempDir dir;
    const GameRun first = Campaign(dir, "first", "skilled", 2);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::string text = ReadText(dir.Path() / "first.jsonl");
    const std::vector<nlohmann::json> lines = Lines(text);
    ASSERT_EQ(lines.size(), 2u) << text;
    long long coins = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const nlohmann::json& line = lines[i];
        EXPECT_EQ(line["policy"], "skilled");
        EXPECT_EQ(line["level"], i + 1);
        EXPECT_EQ(line["displayLevel"], i + 1);
        EXPECT_EQ(line["attempt"], 1);
        EXPECT_EQ(line["result"], "won") << line.dump();
        EXPECT_EQ(line["coinsBefore"], coins);
        EXPECT_GT(line["coinsAfter"].get<long long>(), coins);
        EXPECT_GE(line["purchases"].get<int>(), 1);
        EXPECT_EQ(line["killed"], line["zombies"]);
        EXPECT_GT(line["health"].get<double>(), 0.0);
        EXPECT_GE(line["stageSeconds"].size(), 2u);
        coins = line["coinsAfter"].get<long long>();
    }
    const GameRun again = Campaign(dir, "again", "skilled", 2);
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(ReadText(dir.Path() / "again.jsonl"), text);
}

}  // namespace
}  // namespace zm::test
