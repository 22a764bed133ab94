// Level 1 fought through the real program by a scripted finger, from the lobby to the last stage:
// the finger sweeps the view across the street in front of the character while holding, and the
// dumps and the save file say what came of it. The zombies' paths follow from the seed, so the same
// sweeps meet the same zombies on every run.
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
    "drag Cell1 Cell0 0.4\nwait 1.5\ntap CloseButton0\nwait 0.7\ntap PlayButton\nuntil ShootState\nwait 0.5\n";
// Each stage of the first level pays 12 coins at the purchase price after the tutorial.
constexpr int kStageReward = 12;

// One press held while the finger moves by each offset in turn; it comes back to where it went down
// before lifting, so the next press starts from the same view.
std::string Press(int dy, const std::vector<int>& dxs, float hold) {
    std::string script = "down 270 600\nframes 2\n";
    for (int dx : dxs) {
        script += fmt::format("move {} {}\nhold {}\n", 270 + dx, 600 + dy, hold);
    }
    return script + "move 270 600\nframes 3\nup 270 600\nframes 2\n";
}

// Low across the street and back, where the zombies stop in front of the character.
std::string Sweep(int sweep) {
    std::vector<int> dxs;
    for (int dx = -230; dx <= 100; dx += 22) {
        dxs.push_back(dx);
    }
    for (int dx = 100; dx >= -230; dx -= 22) {
        dxs.push_back(dx);
    }
    const int pitches[] = {-170, -200, -140};
    return Press(pitches[sweep % 3], dxs, 0.35f);
}

// Two sweeps clear the first stage; on the second the finger first holds on the lane the zombies
// come down (`lane` pixels left of the view's centre, 70 below), then sweeps.
std::string Level(int lane, const TempDir& dir) {
    std::string script = kToTheFight + Sweep(0) + Sweep(1);
    script += fmt::format("dump {}\nuntil ShootState 30\nwait 0.3\n", (dir.Path() / "first.json").string());
    script += Press(-70, {-lane}, 8.0f);
    for (int sweep = 0; sweep < 3; ++sweep) {
        script += Sweep(sweep);
    }
    return script + fmt::format("dump {}\n", (dir.Path() / "second.json").string());
}

GameRun Play(const std::string& script, const TempDir& dir) {
    WriteText(dir.Path() / "script.txt", script);
    return RunGame({"--headless", "--data-dir", (dir.Path() / "data").string(), "--script",
                    (dir.Path() / "script.txt").string()});
}

int SavedCoins(const TempDir& dir) {
    engine::KeyValueStore save;
    EXPECT_TRUE(save.Open(dir.Path() / "data" / "save.db").ok);
    return save.GetInt("coins");
}

// Every zombie of both stages dies to the finger, each stage's coins fly in and reach the save, the
// character runs between the stages, and the last stage's clear wins the level.
TEST(FightRunTest, DragsAndHoldsFightTheFirstLevelFromTheLobbyToItsWin) {
    TempDir dir;
    const GameRun run = Play(Level(50, dir), dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const nlohmann::json first = ReadJson(dir.Path() / "first.json");
    EXPECT_EQ(first["state"], "CharacterRunState");
    EXPECT_EQ(first["level"]["stage"], 1);
    EXPECT_EQ(first["save"]["coins"], kStageReward);
    EXPECT_GT(first["shoot"]["hits"].get<int>(), 0);
    for (const auto& zombie : first["enemies"]) {
        EXPECT_TRUE(zombie["stage"] == 1 || zombie["killed"].get<bool>()) << zombie.dump();
    }
    const nlohmann::json won = ReadJson(dir.Path() / "second.json");
    EXPECT_EQ(won["state"], "WinState");
    EXPECT_EQ(won["wave"]["alive"], 0);
    EXPECT_FALSE(won["player"]["dead"].get<bool>());
    EXPECT_EQ(won["coins"]["onGround"], 0);
    EXPECT_EQ(SavedCoins(dir), 2 * kStageReward);
}

// Holding on the wrong lane lets the second stage's zombies reach the character, and they kill it.
TEST(FightRunTest, ZombiesThatReachTheCharacterKillIt) {
    TempDir dir;
    const GameRun run = Play(Level(20, dir), dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json lost = ReadJson(dir.Path() / "second.json");
    EXPECT_EQ(lost["state"], "LoseState");
    EXPECT_TRUE(lost["player"]["dead"].get<bool>());
    EXPECT_GT(lost["wave"]["alive"].get<int>(), 0);
    // The defeat collects what the second stage's dead dropped, so the save holds more than the
    // first stage's reward and less than both stages'.
    EXPECT_GT(SavedCoins(dir), kStageReward);
    EXPECT_LT(SavedCoins(dir), 2 * kStageReward);
}

}  // namespace
}  // namespace zm::test
