/*
 * Boots a bare Game node in the test engine and checks the space key's speed toggle, the start-up
 * work on the save and the logger, and the order of delayed calls and components within a frame.
 * AddGame only builds the node; Frames then runs the engine so that the components act. The
 * watcher and the delayed call push into one shared list, so the order of its entries is the order
 * in which they ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/core/LoomDelayed.h"
#include "framework/log/A.h"
#include "persistence/LevelLoader.h"
#include "persistence/LevelManager.h"
#include "support/GameTestFixture.h"
#include "support/TempDir.h"

namespace Tarnwick {
namespace {

std::vector<std::string> g_order;

class Watcher : public engine::Component {
protected:
    void Update() override { g_order.push_back("component update"); }
};

class GameTest : public zm::test::GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        g_order.clear();
    }
    // The boot object as content builds it: every component is in place before any of them wakes up.
    Game& AddGame(const LevelsPreset* levels = nullptr) {
        auto node = std::make_unique<engine::Node>("Game");
        Game& game = node->AddComponent<Game>();
        // The tests here pass no levels, so the reference holds the preset's path and a null
        // record.
        node->AddComponent<LevelManager>().levelsPreset =
            engine::RecordRef<LevelsPreset>(std::string(LevelsPreset::kPath), levels);
        node->AddComponent<LevelLoader>();
        engine.Scenes().CreateScene("Boot", 0).AddRoot(std::move(node));
        return game;
    }
};

TEST_F(GameTest, SpaceKeyTogglesBetweenNormalAndTripleSpeed) {
    AddGame();
    Frames(1);
    std::vector<float> scales;
    for (int press = 0; press < 3; ++press) {
        pointer.PressKey(engine::Key::Space);
        Frames(2);
        scales.push_back(engine.GetTime().TimeScale());
    }
    // The scale starts at 1, so three presses give 3, 1 and 3.
    EXPECT_EQ(scales, (std::vector<float>{3.0f, 1.0f, 3.0f}));

    // From a stopped clock the key goes to 1, not to 3: only a scale of exactly 1 leads to triple
    // speed.
    engine.GetTime().SetTimeScale(0.0f);
    pointer.PressKey(engine::Key::Space);
    Frames(1);
    EXPECT_EQ(engine.GetTime().TimeScale(), 1.0f);
}

TEST_F(GameTest, NextTimeScaleRule) {
    const std::pair<float, float> cases[] = {
        {1.0f, 3.0f}, {3.0f, 1.0f}, {0.0f, 1.0f}, {0.5f, 1.0f}, {2.0f, 1.0f}};
    for (auto [current, next] : cases) {
        EXPECT_EQ(Game::NextTimeScale(current), next) << current;
    }
}

TEST_F(GameTest, StartConfiguresTheLoggerAndLoadsTheSave) {
    zm::test::TempDir dir;
    engine::KeyValueStore storage;
    ASSERT_TRUE(storage.Open(dir.Path() / "save.db").ok);
    storage.SetInt("coins", 500);
    // The store must be filled and attached before the first frame, in which the game reads its
    // save.
    engine.SetStorage(&storage);

    Game& game = AddGame();
    game.stripHtmlTags = true;
    Frames(1);
    EXPECT_EQ(game.mainSB.coins, 500);
    EXPECT_EQ(game.mainSB.displayLevelIndex, 1);
    EXPECT_EQ(engine.GetTime().TargetFrameRate(), 60);
    EXPECT_EQ(Loom::A::verbosity, Loom::Verbosity::Verbose);
    EXPECT_TRUE(log.Contains("Game Template v1.4.0"));
    // Without the screen root's template the game says so and does not start its flow.
    EXPECT_TRUE(log.Contains(engine::LogSeverity::Error, "The game cannot start"));
    EXPECT_EQ(game.GetSM(), nullptr);
}

TEST_F(GameTest, DelayedCallsFireBeforeTheOtherComponentsOfTheFrame) {
    AddGame();
    engine.Scenes().ActiveScene()->CreateNode("Watcher").AddComponent<Watcher>();
    Frames(1);
    // The first frame may already have logged an update, so the list is emptied and holds the
    // second frame alone.
    g_order.clear();
    Loom::LoomDelayed::Call(0.0f, [] { g_order.push_back("delayed call"); });
    Frames(1);
    EXPECT_EQ(g_order, (std::vector<std::string>{"delayed call", "component update"}));
}

}  // namespace
}  // namespace Tarnwick
