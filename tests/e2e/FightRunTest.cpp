// A fight on the first level played through the real program by a scripted finger: it sweeps the
// view across the street in front of the character while holding, and the dumps and the save file
// say what came of it.
#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "e2e/GameRun.h"
#include "engine/storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace zm::test {
namespace {

// From the lobby through the tutorial's purchase and merge to the fight.
constexpr const char* kToTheFight =
    "until LobbyState\nwait 1.2\ntap StartButton\nuntil MergeState\nwait 1\ntap BuyButton\nwait 0.5\n"
    "drag Cell1 Cell0 0.4\nwait 1.5\ntap CloseButton0\nwait 0.7\ntap PlayButton\nuntil ShootState\nwait "
    "0.5\n";

// One press per sweep: low across the street and back, then the finger returns to where it went
// down before lifting, so every sweep starts from the same view.
std::string Sweeps(int count, const TempDir& dir) {
    std::string script;
    const int pitches[] = {-170, -200, -140};
    for (int sweep = 0; sweep < count; ++sweep) {
        script += "down 270 600\nframes 2\n";
        const int dy = pitches[sweep % 3];
        for (int dx = -230; dx <= 100; dx += 22) {
            script += fmt::format("move {} {}\nhold 0.35\n", 270 + dx, 600 + dy);
        }
        for (int dx = 100; dx >= -230; dx -= 22) {
            script += fmt::format("move {} {}\nhold 0.35\n", 270 + dx, 600 + dy);
        }
        script += fmt::format("move 270 600\nframes 3\nup 270 600\nframes 2\ndump {}\n",
                              (dir.Path() / fmt::format("sweep{}.json", sweep)).string());
    }
    return script;
}

// The first stage's three walkers die to the sweeps, their twelve coins fly in and reach the save,
// and the character runs on to the second stage; there four walkers at once are too many for these
// sweeps and the character dies, which loses the level.
TEST(FightRunTest, SweepsClearTheFirstStageAndTheSecondStagesZombiesKillThePlayer) {
    TempDir dir;
    WriteText(dir.Path() / "script.txt", std::string(kToTheFight) + Sweeps(5, dir));
    const GameRun run = RunGame({"--headless", "--data-dir", (dir.Path() / "data").string(), "--script",
                                 (dir.Path() / "script.txt").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const nlohmann::json first = ReadJson(dir.Path() / "sweep0.json");
    EXPECT_EQ(first["state"], "ShootState");
    EXPECT_GT(first["shoot"]["shots"].get<int>(), first["shoot"]["hits"].get<int>());
    const nlohmann::json cleared = ReadJson(dir.Path() / "sweep1.json");
    EXPECT_EQ(cleared["state"], "CharacterRunState");
    EXPECT_EQ(cleared["level"]["stage"], 1);
    EXPECT_EQ(cleared["coins"]["balance"], 12);
    EXPECT_EQ(cleared["save"]["coins"], 12);
    for (const auto& zombie : cleared["enemies"]) {
        EXPECT_TRUE(zombie["stage"] == 1 || zombie["killed"].get<bool>()) << zombie.dump();
    }
    const nlohmann::json lost = ReadJson(dir.Path() / "sweep4.json");
    EXPECT_EQ(lost["state"], "LoseState");
    EXPECT_TRUE(lost["player"]["dead"].get<bool>());

    engine::KeyValueStore save;
    ASSERT_TRUE(save.Open(dir.Path() / "data" / "save.db").ok);
    EXPECT_GE(save.GetInt("coins"), 12);
}

}  // namespace
}  // namespace zm::test
