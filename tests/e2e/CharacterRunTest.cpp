// The player character in the real program: armed and aiming in the lobby, the developer weapon key,
// and the run from stage to stage that the next-stage command starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/GameRun.h"
#include "engine/storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace zm::test {
namespace {

namespace fs = std::filesystem;

constexpr float kGripTolerance = 0.05f;  // metres
constexpr float kAimTolerance = 5.0f;    // degrees

class CharacterRunTest : public ::testing::Test {
protected:
    // Runs the script (which writes dumps named 1, 2, ... itself through Dump(n)) on a data dir holding
    // the saved values, and keeps the run.
    void Run(const std::string& script, int expectedExit = 0, const std::map<std::string, int>& saved = {}) {
        const fs::path data = dir.Path() / "data";
        fs::create_directories(data);
        if (!saved.empty()) {
            engine::KeyValueStore store;
            EXPECT_TRUE(store.Open(data / "save.db").ok);
            for (const auto& [key, value] : saved) {
                store.SetInt(key, value);
            }
            EXPECT_TRUE(store.Flush().ok);
        }
        const fs::path scriptFile = dir.Path() / "script.txt";
        WriteText(scriptFile, script);
        run = RunGame({"--headless", "--data-dir", data.string(), "--script", scriptFile.string()});
        EXPECT_EQ(run.exitCode, expectedExit) << run.output;
    }
    std::string Dump(int n) const { return "dump " + (dir.Path() / (std::to_string(n) + ".json")).string() + "\n"; }
    nlohmann::json Player(int n) const {
        const fs::path path = dir.Path() / (std::to_string(n) + ".json");
        return fs::exists(path) ? ReadJson(path) : nlohmann::json::object();
    }

    TempDir dir;
    GameRun run;
};

void ExpectHeldAndAimed(const nlohmann::json& player) {
    EXPECT_LT(player["leftHandError"].get<float>(), kGripTolerance) << player;
    EXPECT_LT(player["aimError"].get<float>(), kAimTolerance) << player;
}

TEST_F(CharacterRunTest, InTheLobbyTheCharacterAimsTheBoardsBestWeaponWithBothHands) {
    Run("until LobbyState 15\nwait 1\n" + Dump(1));
    const nlohmann::json state = Player(1);
    const nlohmann::json& player = state["player"];
    EXPECT_EQ(player["state"], "PlayerAimingState");
    EXPECT_EQ(player["weapon"], 0) << "an empty board arms the first weapon";
    EXPECT_GT(player["maxHealth"].get<float>(), 0.0f);
    EXPECT_EQ(player["health"], player["maxHealth"]);
    EXPECT_EQ(player["dead"], false);
    EXPECT_EQ(player["healthbar"], 1.0);
    EXPECT_TRUE(player["runTarget"].is_null());
    ExpectHeldAndAimed(player);
}

TEST_F(CharacterRunTest, TheWeaponKeyWalksTheChainToTheLastWeaponAndRoundAgain) {
    std::string script = "until LobbyState 15\nwait 1\n";
    for (int press = 0; press < 14; ++press) {
        script += "key e\nframes 2\n";
    }
    script += "wait 0.5\n" + Dump(1) + "key e\nframes 2\n" + Dump(2);
    Run(script);
    const nlohmann::json last = Player(1)["player"];
    EXPECT_EQ(last["weapon"], 14);
    ExpectHeldAndAimed(last);
    EXPECT_EQ(Player(2)["player"]["weapon"], 0);
}

// Level01 has two stages; the first opens the merge board. The run lands exactly on the second end
// point, the camera behind the character, and the fight follows (the second stage has no merge).
TEST_F(CharacterRunTest, NextStageRunsTheCharacterOntoTheNextEndPointAndIsRefusedOnTheLast) {
    Run("until LobbyState 15\nwait 1.2\ntap StartButton\nuntil MergeState 5\nnext-stage\nwait 0.6\n" + Dump(1) +
            "until ShootState 20\n" + Dump(2) + "next-stage\n",
        2);
    const nlohmann::json running = Player(1);
    EXPECT_EQ(running["state"], "CharacterRunState");
    EXPECT_EQ(running["player"]["state"], "PlayerRunningState");
    ASSERT_TRUE(running["player"]["runTarget"].is_array()) << running["player"];
    const nlohmann::json target = running["player"]["runTarget"];

    const nlohmann::json arrived = Player(2);
    EXPECT_EQ(arrived["player"]["state"], "PlayerAimingState");
    EXPECT_EQ(arrived["player"]["position"], target) << "exactly on the end point";
    EXPECT_TRUE(arrived["player"]["runTarget"].is_null());
    ExpectHeldAndAimed(arrived["player"]);
    const float cameraX = arrived["camera"]["position"][0];
    EXPECT_NEAR(cameraX, target[0].get<float>(), 5.0f) << "the camera came along";
    EXPECT_NE(run.output.find("next-stage: stage 1 is the last stage of the level"), std::string::npos)
        << run.output;
}

// Level02's second stage opens the merge board: the run ends there instead of in the fight.
TEST_F(CharacterRunTest, ARunToAStageWithAMergePhaseOpensTheBoard) {
    Run("until LobbyState 15\nwait 1.2\ntap StartButton\nuntil MergeState 5\nwait 1\ntap PlayButton\n"
        "until ShootState 5\nnext-stage\nuntil MergeState 20\n" +
            Dump(1),
        0, {{"levelIndex", 1}, {"isPassedTutorial", 1}});
    const nlohmann::json state = Player(1);
    EXPECT_EQ(state["level"]["scene"], "Level02");
    EXPECT_EQ(state["level"]["stage"], 1);
    EXPECT_EQ(state["panels"]["MergePanel"], true);
    EXPECT_EQ(state["player"]["state"], "PlayerAimingState");
    EXPECT_TRUE(state["player"]["runTarget"].is_null());
}

// The board restored from storage arms the character, and a merge that makes a new best weapon puts
// it in its hands; after the board the character aims it in the fight.
TEST_F(CharacterRunTest, TheBoardsNewBestWeaponGoesStraightIntoTheHands) {
    constexpr int kAK12 = 7, kM4 = 8;
    std::map<std::string, int> saved{{"isPassedTutorial", 1}, {"0CELL_PREF", kAK12}, {"1CELL_PREF", kAK12}};
    for (int cell = 2; cell < 12; ++cell) {
        saved[std::to_string(cell) + "CELL_PREF"] = -1;
    }
    Run("until LobbyState 15\nwait 1.2\n" + Dump(1) + "tap StartButton\nuntil MergeState 5\nwait 0.7\n" +
            "drag Cell1 Cell0\nwait 0.45\n" + Dump(2) + "wait 1.1\ntap CloseButton0\nwait 0.7\n" +
            "tap PlayButton\nuntil ShootState 5\nwait 0.5\n" + Dump(3),
        0, saved);
    EXPECT_EQ(Player(1)["player"]["weapon"], kAK12);
    ExpectHeldAndAimed(Player(1)["player"]);
    EXPECT_EQ(Player(2)["player"]["weapon"], kM4) << "at once";
    EXPECT_EQ(Player(2)["player"]["state"], "PlayerIdleState") << "shown off before aiming again";
    const nlohmann::json fight = Player(3);
    EXPECT_EQ(fight["state"], "ShootState");
    EXPECT_EQ(fight["player"]["weapon"], kM4);
    EXPECT_EQ(fight["player"]["state"], "PlayerAimingState");
    ExpectHeldAndAimed(fight["player"]);
}

// Level01's end points all face +X, as the character does: it does not turn in place, so it runs
// right after the first 0.2 s pause.
TEST_F(CharacterRunTest, ACharacterFacingTheRunStartsRunningAfterTheFirstPause) {
    Run("until LobbyState 15\nwait 1.2\ntap StartButton\nuntil MergeState 5\nnext-stage\nwait 0.15\n" + Dump(1) +
        "wait 0.1\n" + Dump(2));
    EXPECT_EQ(Player(1)["player"]["state"], "PlayerAimingState");
    EXPECT_EQ(Player(1)["player"]["health"], Player(1)["player"]["maxHealth"]) << "healed as the run begins";
    EXPECT_EQ(Player(2)["player"]["state"], "PlayerRunningState");
}

}  // namespace
}  // namespace zm::test
