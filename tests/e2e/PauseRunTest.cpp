// Esc's pause screen in the real program: it lies over the current screen and holds the game (game
// time, tweens, routines) until Resume or Esc again; Quit ends the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "e2e/GameRun.h"
#include "support/TempDir.h"

namespace zm::test {
namespace {

namespace fs = std::filesystem;

class PauseRunTest : public ::testing::Test {
protected:
    GameRun Play(const std::string& script) {
        WriteText(dir.Path() / "script.txt", script);
        return RunGame({"--headless", "--data-dir", (dir.Path() / "data").string(), "--script",
                        (dir.Path() / "script.txt").string(), "--dump-state", (dir.Path() / "end.json").string()});
    }
    std::string Dump(const std::string& name) const {
        return fmt::format("dump {}\n", (dir.Path() / (name + ".json")).string());
    }
    nlohmann::json Dumped(const std::string& name) const { return ReadJson(dir.Path() / (name + ".json")); }

    TempDir dir;
};

TEST_F(PauseRunTest, EscHoldsTheGameUnderThePauseScreenUntilResumeOrEscAgain) {
    // The curtain's fade is under way when Esc comes: it stands still while paused.
    const GameRun run = Play("until LobbyState 15\nwait 0.3\nkey escape\nframes 2\n" + Dump("paused") +
                             "frames 40\n" + Dump("held") + "tap ResumeButton\nframes 2\n" + Dump("resumed") +
                             "wait 0.5\n" + Dump("later") + "key escape\nframes 2\nkey escape\nframes 2\n" +
                             Dump("toggled"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json paused = Dumped("paused");
    const nlohmann::json held = Dumped("held");
    EXPECT_TRUE(paused["paused"]);
    EXPECT_TRUE(paused["panels"]["PausePanel"]);
    EXPECT_TRUE(paused["panels"]["LobbyPanel"]) << "the screen beneath stays";
    EXPECT_TRUE(held["paused"]);
    EXPECT_EQ(held["time"], paused["time"]);
    EXPECT_EQ(held["curtain"]["alpha"], paused["curtain"]["alpha"]);
    EXPECT_GT(held["curtain"]["alpha"].get<double>(), 0.0);
    EXPECT_GT(held["unscaledTime"].get<double>(), paused["unscaledTime"].get<double>());

    const nlohmann::json resumed = Dumped("resumed");
    EXPECT_FALSE(resumed["paused"]);
    EXPECT_FALSE(resumed["panels"]["PausePanel"]);
    EXPECT_LT(Dumped("later")["curtain"]["alpha"].get<double>(), held["curtain"]["alpha"].get<double>());
    EXPECT_FALSE(Dumped("toggled")["paused"]);
    EXPECT_FALSE(Dumped("toggled")["panels"]["PausePanel"]);
}

// A drag whose finger lifts while the game is paused still drops once it goes on.
TEST_F(PauseRunTest, AReleaseDuringThePauseDropsTheDraggedIconOnResume) {
    const GameRun run = Play(
        "until LobbyState 15\nwait 1.2\ntap StartButton\nuntil MergeState 5\nwait 1\ntap BuyButton\nwait 0.5\n"
        // Cell 1 (270, 575 on the 540 x 960 screen) dragged over cell 0, then Esc, the release, Esc.
        "down 270 575\nframes 2\nmove 200 575\nframes 2\nmove 145 575\nframes 3\nkey escape\nframes 2\n"
        "up 145 575\nframes 2\nkey escape\nframes 2\nwait 1.5\n" +
        Dump("dropped"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json board = Dumped("dropped")["board"];
    EXPECT_EQ(board["cells"][0], 1) << "the tutorial's two Glocks merged";
    EXPECT_EQ(board["cells"][1], -1);
    EXPECT_FALSE(Dumped("dropped")["paused"]);
}

// While the curtain covers the screen (the level loading) a pause screen would sit under it.
TEST_F(PauseRunTest, EscWaitsForTheCurtainToLift) {
    const GameRun run = Play("frames 2\nkey escape\nframes 2\n" + Dump("covered"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Dumped("covered")["curtain"]["takesPresses"]);
    EXPECT_FALSE(Dumped("covered")["paused"]);
}

TEST_F(PauseRunTest, QuitEndsTheRun) {
    const GameRun run = Play("until LobbyState 15\nwait 1.2\nkey escape\nframes 2\ntap QuitButton\nframes 600\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_LT(ReadJson(dir.Path() / "end.json")["frame"].get<int>(), 400) << "the run stopped at the quit";
}

}  // namespace
}  // namespace zm::test
