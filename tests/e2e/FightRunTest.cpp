// Level 1 fought through the real program by a scripted finger, from the lobby to the last stage:
// the finger sweeps the view across the street in front of the character while holding, and the
// dumps and the save file say what came of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "support/FightScript.h"
#include "support/GameRun.h"
#include "engine/storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace zm::test {
namespace {

// Each stage of the first level pays 12 coins at the purchase price after the tutorial.
constexpr int kStageReward = 12;

std::string Level(int lane, const TempDir& dir) {
    const std::string firstDump = fmt::format("dump {}\n", (dir.Path() / "first.json").string());
    return FightScript::FirstLevel(lane, firstDump) +
           fmt::format("dump {}\n", (dir.Path() / "second.json").string());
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

    // By the end of the second sweep the character runs on, or already fights the second stage.
    const nlohmann::json first = ReadJson(dir.Path() / "first.json");
    EXPECT_TRUE(first["state"] == "CharacterRunState" || first["state"] == "ShootState") << first["state"];
    EXPECT_EQ(first["level"]["stage"], 1);
    EXPECT_EQ(first["save"]["coins"], kStageReward);
    for (const auto& zombie : first["enemies"]) {
        EXPECT_TRUE(zombie["stage"] == 1 || zombie["killed"].get<bool>()) << zombie.dump();
    }
    const nlohmann::json won = ReadJson(dir.Path() / "second.json");
    EXPECT_EQ(won["state"], "WinState");
    EXPECT_GT(won["shoot"]["hits"].get<int>(), 0);
    EXPECT_EQ(won["wave"]["alive"], 0);
    EXPECT_FALSE(won["player"]["dead"].get<bool>());
    EXPECT_EQ(won["coins"]["onGround"], 0);
    EXPECT_EQ(SavedCoins(dir), 2 * kStageReward);
}

// Holding on the wrong lane lets the second stage's zombies reach the character, and they kill it.
TEST(FightRunTest, ZombiesThatReachTheCharacterKillIt) {
    TempDir dir;
    const GameRun run = Play(Level(200, dir), dir);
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

// Left alone in the first fight, a zombie comes round and hits the character from where the screen
// does not show it: every blow flashes the edges red and pulses the phone, and a marker at the edge
// points to it. `fight` then turns the way the marker points and kills that zombie before any other.
TEST(FightRunTest, AnAttackerOutOfSightIsFeltAndMarkedAndTheFightHandTurnsToIt) {
    TempDir dir;
    const auto dumpAt = [&dir](int i) { return (dir.Path() / fmt::format("watch{}.json", i)).string(); };
    std::string script = std::string(FightScript::kToTheFight) + "wait 6\n";
    constexpr int kWatches = 30;
    for (int i = 0; i < kWatches; ++i) {
        script += fmt::format("wait 0.1\ndump {}\n", dumpAt(i));
    }
    // The fight in three spells of a second, to see which zombie falls first.
    const auto foughtAt = [&dir](int i) { return (dir.Path() / fmt::format("fought{}.json", i)).string(); };
    for (int i = 0; i < 3; ++i) {
        script += fmt::format("fight 1\ndump {}\n", foughtAt(i));
    }
    const GameRun run = Play(script, dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    int marked = -1;
    bool flashed = false;
    for (int i = 0; i < kWatches; ++i) {
        const nlohmann::json watch = ReadJson(dumpAt(i));
        flashed = flashed || watch["player"]["hitFlash"].get<float>() > 0.0f;
        for (const auto& marker : watch["hud"]["edgeMarkers"]) {
            marked = marker["enemy"].get<int>();
            EXPECT_TRUE(watch["enemies"][marked]["attacking"].get<bool>()) << watch["enemies"][marked];
        }
    }
    const nlohmann::json last = ReadJson(dumpAt(kWatches - 1));
    EXPECT_TRUE(flashed);
    EXPECT_LT(last["player"]["health"].get<float>(), last["player"]["maxHealth"].get<float>());
    int pulses = 0;
    for (const auto& call : last["haptics"]) {
        pulses += call.value("amplitude", 0.0f) == 0.6f ? 1 : 0;
    }
    EXPECT_GT(pulses, 0) << "no blow was felt";
    ASSERT_GE(marked, 0) << "no zombie hit the character out of sight";

    for (int i = 0; i < 3; ++i) {
        const nlohmann::json spell = ReadJson(foughtAt(i));
        const nlohmann::json& enemies = spell["enemies"];
        int killed = 0;
        for (const auto& zombie : enemies) {
            killed += zombie["killed"].get<bool>() ? 1 : 0;
        }
        if (killed > 0) {
            EXPECT_TRUE(enemies[marked]["killed"].get<bool>()) << "another zombie fell first: " << enemies;
            return;
        }
    }
    ADD_FAILURE() << "nobody was killed in three seconds of fighting";
}

// `fight` plays levels 1, 2 and 5 from a save that holds the level's expected weapon and nothing
// better, on three seeds, and wins each: it aims only from what the screen shows.
// The merge boards the levels open between stages are closed with their play button.
TEST(FightRunTest, TheFightHandWinsTheFirstLevelsWithTheirExpectedWeapon) {
    struct Case {
        int level;
        int weapon;
        std::vector<bool> merges;  // whether each stage after the first opens the board first
    };
    const Case cases[] = {{1, 0, {false}}, {2, 1, {true}}, {5, 1, {true, false}}};
    for (const Case& c : cases) {
        for (int seed = 1; seed <= 3; ++seed) {
            TempDir dir;
            std::filesystem::create_directories(dir.Path() / "data");
            {
                engine::KeyValueStore save;
                ASSERT_TRUE(save.Open(dir.Path() / "data" / "save.db").ok);
                save.SetInt("levelIndex", c.level - 1);
                save.SetInt("displayLevelIndex", c.level);
                save.SetInt("isPassedTutorial", 1);
                save.SetInt("0CELL_PREF", c.weapon);
                save.Flush();
            }
            // Every level opens with the board; `fight` goes on across the runs between stages and
            // stops where a board opens.
            std::string script = "until LobbyState\nwait 1.2\ntap StartButton\nuntil MergeState\nwait 1\n"
                                 "tap PlayButton\nuntil ShootState 30\nfight\n";
            for (bool merge : c.merges) {
                script += merge ? "wait 1\ntap PlayButton\nuntil ShootState 30\nfight\n" : "";
            }
            script += fmt::format("dump {}\n", (dir.Path() / "end.json").string());
            WriteText(dir.Path() / "script.txt", script);
            const GameRun run = RunGame({"--headless", "--seed", std::to_string(seed), "--data-dir",
                                         (dir.Path() / "data").string(), "--script",
                                         (dir.Path() / "script.txt").string()});
            ASSERT_EQ(run.exitCode, 0) << "level " << c.level << " seed " << seed << "\n" << run.output;
            const nlohmann::json end = ReadJson(dir.Path() / "end.json");
            EXPECT_EQ(end["state"], "WinState") << "level " << c.level << " seed " << seed;
        }
    }
}

}  // namespace
}  // namespace zm::test
