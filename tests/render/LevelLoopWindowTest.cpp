// The first level fought and won in a real window (ctest runs this binary under xvfb-run -a): the
// script's fight hand plays it, its finger's presses and drags going through the window's input
// while the renderer draws every frame, and the victory screen's button, tapped the same way, loads
// the second level.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/KeyValueStore.h"
#include "support/FightScript.h"
#include "support/GameRun.h"
#include "support/TempDir.h"

namespace {

TEST(LevelLoopWindowTest, TheFirstLevelIsWonThroughTheWindowAndTheSecondLoads) {
    const auto dir = zm::test::CurrentTestDataDir();
    const auto script = dir / "loop.txt";
    std::ofstream(script) << zm::test::FightScript::kToTheFight
                          << "fight\nuntil WinState 1\nwait 1.6\ntap NextLevelButton\nuntil LobbyState 15\nwait 1.2\n";
    const auto dump = dir / "state.json";
    const zm::test::GameRun run = zm::test::RunGame({"--content", ZM_SOURCE_DIR "/content", "--data-dir", dir.string(),
                                                     "--dt", "0.0166667", "--verbosity", "Errors", "--script",
                                                     script.string(), "--dump-state", dump.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const nlohmann::json state = nlohmann::json::parse(std::ifstream(dump));
    EXPECT_EQ(state["state"], "LobbyState");
    EXPECT_EQ(state["level"]["scene"], "Level02");
    engine::KeyValueStore store;
    ASSERT_TRUE(store.Open(dir / "save.db").ok);
    EXPECT_EQ(store.GetInt("levelIndex"), 1);
    EXPECT_EQ(store.GetInt("displayLevelIndex"), 2);
    EXPECT_GT(store.GetInt("coins"), 0);
}

}  // namespace
