// The merge tutorial played in a real window (ctest runs this binary under xvfb-run -a): the script's
// pointer goes through the window's input, the renderer draws every frame, and the result is read
// back from the dump and the save file.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/KeyValueStore.h"
#include "support/GameRun.h"
#include "support/TempDir.h"

namespace {

TEST(MergeBoardWindowTest, TheTutorialPlaysThroughTheWindowsInput) {
    const auto dir = zm::test::CurrentTestDataDir();
    const auto script = dir / "tutorial.txt";
    std::ofstream(script) << "until LevelLoaded\nwait 1\ntap StartButton\nuntil MergeState 5\nwait 0.7\n"
                             "tap BuyButton\nwait 0.5\ndrag Cell1 Cell0 0.4\nwait 1.5\n";
    const auto dump = dir / "state.json";
    const zm::test::GameRun run = zm::test::RunGame(
        {"--content", ZM_SOURCE_DIR "/content", "--data-dir", dir.string(), "--dt", "0.0166667", "--verbosity",
         "Errors", "--script", script.string(), "--dump-state", dump.string(), "--screenshot",
         (dir / "popup.png").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const nlohmann::json board = nlohmann::json::parse(std::ifstream(dump))["board"];
    EXPECT_EQ(board["cells"][0], 1) << board;
    EXPECT_EQ(board["cells"][1], -1) << board;
    EXPECT_TRUE(board["playButton"]);
    EXPECT_EQ(board["popup"]["name"], "DEagle");
    engine::KeyValueStore store;
    ASSERT_TRUE(store.Open(dir / "save.db").ok);
    EXPECT_EQ(store.GetInt("isPassedTutorial"), 1);
    EXPECT_EQ(store.GetInt("0CELL_PREF", -99), 1);
}

}  // namespace
