// The real program from start-up to the lobby and the lobby's start button, driven by scripts.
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

class FlowRunTest : public ::testing::Test {
protected:
    // Runs the script on a data dir holding the saved values, and returns the dump it writes.
    nlohmann::json Run(const std::string& script, const std::map<std::string, int>& saved = {}) {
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
        const fs::path dump = dir.Path() / "out.json";
        WriteText(scriptFile, script + "dump " + dump.string() + "\n");
        run = RunGame({"--headless", "--data-dir", data.string(), "--verbosity", "Verbose", "--script",
                       scriptFile.string()});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return fs::exists(dump) ? ReadJson(dump) : nlohmann::json::object();
    }

    TempDir dir;
    GameRun run;
};

TEST_F(FlowRunTest, AFirstLaunchShowsTheLobbyOverTheFirstLevelOnceTheCurtainHasFaded) {
    const nlohmann::json state = Run("until LobbyState 15\nwait 1.2\n");
    EXPECT_EQ(state["state"], "LobbyState");
    EXPECT_EQ(state["panels"], (nlohmann::json{{"LobbyPanel", true},
                                               {"MergePanel", false},
                                               {"ShootingPanel", false},
                                               {"WinPanel", false},
                                               {"LosePanel", false},
                                               {"PausePanel", false}}));
    EXPECT_EQ(state["curtain"]["active"], false);
    EXPECT_EQ(state["save"]["lastLevelID"], 0);
    EXPECT_EQ(state["level"]["listPosition"], 0);
    EXPECT_EQ(state["level"]["history"], (nlohmann::json{"Level01"}));
    // Nothing was loaded before, so nothing is unloaded.
    EXPECT_EQ(run.output.find("Start unloading"), std::string::npos) << run.output;
}

TEST_F(FlowRunTest, TheSavedLevelIsTheOneLoaded) {
    const nlohmann::json state = Run("until LobbyState 15\n", {{"levelIndex", 2}});
    EXPECT_EQ(state["save"]["lastLevelID"], 2);
    EXPECT_EQ(state["level"]["activeBuildIndex"], 3);
    EXPECT_EQ(state["level"]["scene"], "Level03");
}

// Past the end of the list the level comes at random, and the level reached is saved as the one
// played.
TEST_F(FlowRunTest, PastTheEndOfTheListARandomLevelLoads) {
    const nlohmann::json state = Run("until LobbyState 15\n", {{"levelIndex", 10}});
    ASSERT_TRUE(state["level"]["listPosition"].is_number()) << state["level"];
    const int position = state["level"]["listPosition"];
    EXPECT_GE(position, 0);
    EXPECT_LT(position, 10);
    EXPECT_EQ(state["save"]["lastLevelID"], position);
    EXPECT_EQ(state["save"]["levelIndex"], 10);
}

// Every shipped level's first stage opens the merge board, and so does a retry after a defeat. The
// button is pressed once the curtain, which takes every press while it covers the screen, has faded.
TEST_F(FlowRunTest, TheStartButtonLeadsToTheMergeBoardOrTheFight) {
    struct Case {
        int levelIndex;
        int isLoseOnLastLevel;
        const char* next;
    };
    const Case cases[] = {{0, 0, "MergeState"}, {1, 0, "MergeState"}, {1, 1, "MergeState"}};
    for (const Case& c : cases) {
        const nlohmann::json state =
            Run(std::string("until LobbyState 15\nwait 1.2\ntap StartButton\nuntil ") + c.next + " 2\n",
                {{"levelIndex", c.levelIndex}, {"isLoseOnLastLevel", c.isLoseOnLastLevel}});
        EXPECT_EQ(state["state"], c.next) << c.levelIndex << " " << c.isLoseOnLastLevel;
        EXPECT_EQ(state["level"]["firstStageHasMerge"], std::string(c.next) == "MergeState") << c.levelIndex;
    }
}

// The curtain lets presses through once it has begun to fade out: the lobby's start works at once.
TEST_F(FlowRunTest, TheStartButtonWorksWhileTheCurtainFadesOut) {
    const nlohmann::json state = Run("until LobbyState 15\nwait 0.2\ntap StartButton\nuntil MergeState 2\n");
    EXPECT_EQ(state["state"], "MergeState");
    EXPECT_EQ(state["curtain"]["takesPresses"], false);
}

}  // namespace
}  // namespace zm::test
