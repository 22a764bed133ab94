// zombie-merge-tool balance over the real game: campaigns as processes, the report they make, the
// shards joined, and the findings a fixture content plants.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/TempDir.h"

namespace zm::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> CsvRows(const fs::path& path) {
    std::vector<std::string> rows;
    std::istringstream text(ReadText(path));
    for (std::string row; std::getline(text, row);) {
        rows.push_back(row);
    }
    return rows;
}

GameRun Sweep(const fs::path& out, std::vector<std::string> more) {
    std::vector<std::string> arguments = {"balance", "--levels", "3", "--seeds", "2", "--policies", "skilled",
                                          "--jobs", "2", "--out", out.string()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return RunTool(arguments);
}

// Three levels, two seeds, the skilled player: every level won at the first attempt, one row each,
// the summary's table and the four plots. The two halves of the same sweep, joined, are the sweep.
TEST(BalanceRunTest, ASmallSweepOfTheShippedContentReportsAndItsShardsJoinToTheSame) {
    TempDir dir;
    const GameRun whole = Sweep(dir.Path() / "whole", {});
    ASSERT_EQ(whole.exitCode, 0) << whole.output;
    const std::vector<std::string> rows = CsvRows(dir.Path() / "whole" / "attempts.csv");
    ASSERT_EQ(rows.size(), 7u) << whole.output;
    EXPECT_EQ(rows[1].rfind("skilled,1,1,1,0,Level01,1,won,", 0), 0u) << rows[1];
    EXPECT_EQ(rows[6].rfind("skilled,2,3,3,2,Level03,1,won,", 0), 0u) << rows[6];
    const std::string summary = ReadText(dir.Path() / "whole" / "summary.md");
    EXPECT_NE(summary.find("| 3 | 2 | 100% | 1 | 0 |"), std::string::npos) << summary;
    EXPECT_NE(summary.find("None: no wall"), std::string::npos) << summary;
    for (const char* plot : {"winrate.png", "fighttime.png", "coins.png", "weapon.png"}) {
        EXPECT_TRUE(fs::file_size(dir.Path() / "whole" / plot) > 0) << plot;
    }

    for (const char* shard : {"1/2", "2/2"}) {
        const GameRun part = Sweep(dir.Path() / (std::string("part") + shard[0]), {"--shard", shard, "--no-plots"});
        ASSERT_EQ(part.exitCode, 0) << part.output;
    }
    const GameRun joined = RunTool({"balance", "--merge", (dir.Path() / "part1").string(),
                                    (dir.Path() / "part2").string(), "--out", (dir.Path() / "joined").string(),
                                    "--no-plots"});
    ASSERT_EQ(joined.exitCode, 0) << joined.output;
    EXPECT_EQ(CsvRows(dir.Path() / "joined" / "attempts.csv"), rows);
}

// A copy of the shipped content whose level list is `scenes`, with one more scene: level 1 whose
// second wave wakes its zombies a minute apart, so the fight stands still (a soft-lock); and level
// 10 balanced for the MP5, a wall for a player who comes to it with the first guns.
fs::path Fixture(const fs::path& content, const std::vector<std::string>& scenes) {
    fs::copy(fs::path(ZM_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
    nlohmann::json level = ReadJson(content / "scenes" / "levels" / "Level01.json");
    level["name"] = "SlowWave";
    nlohmann::json& wave = level["nodes"][0]["components"][0]["fields"]["Stages"][1]["EnemiesGroup"];
    wave["SpawnDelay"] = 60;
    wave["SimultaneouslyAmount"] = 1;
    WriteText(content / "scenes" / "levels" / "SlowWave.json", level.dump(1));
    nlohmann::json levels = nlohmann::json::array();
    for (const std::string& scene : scenes) {
        levels.push_back({{"sceneName", scene}, {"isAllowForRandomSelection", true}});
    }
    WriteText(content / "configs" / "LevelsPreset.json", nlohmann::json{{"levels", levels}}.dump(1));
    const fs::path balance = content / "configs" / "LevelsDataContainer.json";
    // The second entry is the second level's; the file opens with comments, so it is edited as text.
    std::string text = ReadText(balance);
    const std::string key = "\"ExpectedWeapon\": \"";
    const std::size_t second = text.find(key, text.find(key) + key.size());
    EXPECT_NE(second, std::string::npos) << "the level list has a second level";
    if (second != std::string::npos) {
        const std::size_t value = second + key.size();
        text.replace(value, text.find('"', value) - value, "MP5");
    }
    WriteText(balance, text);
    return content;
}

// The planted wall (level 10 as the second level) and the planted soft-lock (the still wave as
// the second level), each in a sweep of its own, since neither campaign gets past its plant.
TEST(BalanceRunTest, TheSummaryNamesAPlantedWallAndAPlantedSoftLock) {
    TempDir dir;
    const fs::path walled = Fixture(dir.Path() / "walled", {"Level01", "Level10"});
    const GameRun wall = Sweep(dir.Path() / "wall", {"--levels", "2", "--attempts", "2", "--content", walled.string(),
                                                     "--no-plots"});
    ASSERT_EQ(wall.exitCode, 0) << wall.output;
    const std::string walls = ReadText(dir.Path() / "wall" / "summary.md");
    EXPECT_NE(walls.find("- **wall**: skilled, level 2, seed 1: first-attempt win rate 100% at level 1, 0% at level 2."),
              std::string::npos)
        << walls;
    EXPECT_EQ(walls.find("soft-lock**"), std::string::npos) << walls;

    const fs::path still = Fixture(dir.Path() / "still", {"Level01", "SlowWave"});
    const GameRun stuck = Sweep(dir.Path() / "stuck", {"--levels", "2", "--content", still.string(), "--no-plots"});
    ASSERT_EQ(stuck.exitCode, 0) << stuck.output;
    const std::string locks = ReadText(dir.Path() / "stuck" / "summary.md");
    EXPECT_NE(locks.find("- **soft-lock**: skilled, level 2, seed 1: attempt 1: the fight: no zombie was hit"),
              std::string::npos)
        << locks;
}

}  // namespace
}  // namespace zm::test
