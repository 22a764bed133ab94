// The real program loads the saved level through the level manager after the boot scene.
#include <gtest/gtest.h>

#include <filesystem>

#include "e2e/GameRun.h"
#include "engine/storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace zm::test {
namespace {

namespace fs = std::filesystem;

TEST(LevelLoadingRunTest, FreshStartLoadsTheFirstLevelBesideTheBootScene) {
    TempDir dir;
    const fs::path dump = dir.Path() / "out.json";
    // Uses an empty data folder, so there is no saved level to continue from, and 120 frames,
    // which leave time for the level to load after the boot scene.
    GameRun run = RunGame({"--headless", "--data-dir", (dir.Path() / "data").string(), "--verbosity",
                           "Verbose", "--frames", "120", "--dump-state", dump.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Start loading `Level01` scene."), std::string::npos) << run.output;
    // The message goes on with a duration that varies, so the match stops before it.
    EXPECT_NE(run.output.find("Scene `Level01` loaded in "), std::string::npos) << run.output;

    const nlohmann::json expected = {{"scene", "Level01"},
                                     {"hasScene", true},
                                     {"history", {"Level01"}},
                                     {"activeScene", "Level01"},
                                     {"activeBuildIndex", 1}};
    // Level01 must be the active scene with build index 1, and the history must hold it once, so a
    // second load of the same level would show up here.
    EXPECT_EQ(ReadJson(dump)["level"], expected);
}

}  // namespace
}  // namespace zm::test
