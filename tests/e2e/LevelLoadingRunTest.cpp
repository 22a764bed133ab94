// The real program loads the saved level through the level manager after the boot scene.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/GameRun.h"
#include "engine/storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace zm::test {
namespace {

namespace fs = std::filesystem;

TEST(LevelLoadingRunTest, FreshStartLoadsTheFirstLevelBesideTheBootScene) {
    TempDir dir;
    const fs::path dump = dir.Path() / "out.json";
    GameRun run = RunGame({"--headless", "--data-dir", (dir.Path() / "data").string(), "--verbosity",
                           "Verbose", "--frames", "120", "--dump-state", dump.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Start loading `Level01` scene."), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Scene `Level01` loaded in "), std::string::npos) << run.output;

    const nlohmann::json expected = {{"scene", "Level01"},
                                     {"hasScene", true},
                                     {"history", {"Level01"}},
                                     {"activeScene", "Level01"},
                                     {"activeBuildIndex", 1},
                                     {"listPosition", 0},
                                     {"stage", 0},
                                     {"stages", 2},
                                     {"firstStageHasMerge", true}};
    EXPECT_EQ(ReadJson(dump)["level"], expected);
}

// A save no version of the game wrote: the player still gets a level, and the log says what was
// wrong with the save instead of leaving them on the boot scene.
TEST(LevelLoadingRunTest, AnUnusableSaveStillStartsALevel) {
    TempDir dir;
    const fs::path data = dir.Path() / "data";
    fs::create_directories(data);
    {
        engine::KeyValueStore store;
        ASSERT_TRUE(store.Open(data / "save.db").ok);
        store.SetInt("levelIndex", -7);
        store.SetInt("coins", -50);
        ASSERT_TRUE(store.Flush().ok);
    }
    const fs::path dump = dir.Path() / "out.json";
    GameRun run = RunGame({"--headless", "--data-dir", data.string(), "--frames", "120", "--dump-state",
                           dump.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(R"(The saved "levelIndex" of -7 is out of range; the game uses 0.)"),
              std::string::npos)
        << run.output;
    const nlohmann::json state = ReadJson(dump);
    EXPECT_EQ(state["level"]["scene"], "Level01");
    EXPECT_EQ(state["save"]["levelIndex"], 0);
    EXPECT_EQ(state["save"]["coins"], 0);
}

}  // namespace
}  // namespace zm::test
