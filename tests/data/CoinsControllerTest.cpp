/*
 * Follows coins through a CoinsController: a reward split into coins on the ground, their hop,
 * their flight to the player, and the balance being spent and saved. Make builds the controller
 * over the fixture's save box, configs, counter spy, host and player, and the tests read the
 * results back from those. The balance in the box and the one in storage are separate, and several
 * tests check when the first is written to the second. The hop is stepped by calling Update
 * directly, the collection by running engine frames.
 */
#include "data/CoinsController.h"

#include <memory>
#include <numeric>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/GameConfigs.h"
#include "data/ICoinCounters.h"
#include "data/ICoinsCollector.h"
#include "data/InworldMoneyCoin.h"
#include "engine/content/RuntimeContent.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "persistence/SaveBox.h"
#include "support/GameTestFixture.h"
#include "support/TempDir.h"

namespace Tarnwick {
namespace {

// Keeps every update in order, so a test can count them as well as look at the last.
struct CountersSpy : ICoinCounters {
    void UpdateCoins(CoinsScreen screen, std::int32_t balance) override { shown.emplace_back(screen, balance); }
    std::vector<std::pair<CoinsScreen, std::int32_t>> shown;
};

struct StandInPlayer : ICoinsCollector {
    glm::vec3 CollectorPosition() const override { return position; }
    // About 4.5 units from the origin where the collected coins drop, so being within 1 unit of it
    // proves that they flew.
    glm::vec3 position{4.0f, 0.0f, 2.0f};
};

class CoinsControllerTest : public zm::test::GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        ASSERT_TRUE(storage.Open(dir.Path() / "save.db").ok);
        engine.SetStorage(&storage);
        engine.SetContent(&runtime);
        // The member is a copy, so the limit that Make writes does not reach the loaded configs.
        configs = Content().Data().Configs();
        engine::Scene& scene = engine.Scenes().CreateScene("Test", 0);
        host = &scene.CreateNode("Host").AddComponent<engine::Component>();
        Frames(1);
    }
    void TearDown() override {
        // The controller was built around a component of the scene, so it is destroyed before the
        // base fixture is torn down.
        coins.reset();
        GameTestFixture::TearDown();
    }

    CoinsController& Make(int maxInWorld) {
        configs.MaxInWorldCoinsAmount = maxInWorld;
        // Replaces the previous controller, so a reference from an earlier Make is dead after this
        // line; the box, counters and storage carry over.
        coins = std::make_unique<CoinsController>(box, configs, counters, *host, player);
        return *coins;
    }
    std::vector<int> Amounts() const {
        std::vector<int> amounts;
        for (const auto& coin : coins->CreatedMoney()) {
            amounts.push_back(coin->MoneyAmount);
        }
        return amounts;
    }

    // Declared before storage so that the directory is destroyed after the store whose file lies
    // in it.
    zm::test::TempDir dir;
    engine::KeyValueStore storage;
    engine::RuntimeContent runtime{engine.Scenes(), Content().Templates(), Content().Data().Records()};
    GameConfigs configs;
    SaveBox box;
    CountersSpy counters;
    StandInPlayer player;
    engine::Component* host = nullptr;
    std::unique_ptr<CoinsController> coins;
};

TEST_F(CoinsControllerTest, ARewardSplitsIntoAtMostTheConfiguredCoinsWithTheRestOnTheLast) {
    struct Case {
        int reward;
        int max;
        std::vector<int> amounts;
    };
    // Each coin gets the whole quotient and the last also the remainder: 10 over 4 gives 2, 2, 2
    // and 2 + 2 = 4. A reward below the limit makes one coin per unit, so 3 over 4 gives three
    // coins of 1. A zero or negative reward, or a limit of zero, makes none.
    const Case cases[] = {
        {10, 4, {2, 2, 2, 4}}, {4, 4, {1, 1, 1, 1}}, {5, 4, {1, 1, 1, 2}},
        {3, 4, {1, 1, 1}},     {0, 4, {}},           {-2, 4, {}},
        {7, 0, {}},
    };
    for (const Case& c : cases) {
        CoinsController& controller = Make(c.max);
        controller.SpawnInworldCoins({1.0f, 0.0f, 1.0f}, c.reward);
        EXPECT_EQ(Amounts(), c.amounts) << c.reward << " over " << c.max;
        EXPECT_EQ(controller.OnGround(), static_cast<int>(c.amounts.size()));
    }
}

TEST_F(CoinsControllerTest, DroppedCoinsHopOutAndComeToRestOnTheGround) {
    CoinsController& controller = Make(4);
    const glm::vec3 origin{1.0f, 0.0f, 1.0f};
    controller.SpawnInworldCoins(origin, 4);
    for (int frame = 0; frame < 60; ++frame) {
        controller.Update(kFrame);
    }
    for (const auto& coin : controller.CreatedMoney()) {
        // Progress past 1 means that the hop has ended; the frames above must be enough for the
        // slowest coin, at 0.8 of the normal speed.
        EXPECT_GT(coin->TMovement, 1.0f);
        EXPECT_GE(coin->SpeedRandomization, 0.8f);
        EXPECT_LE(coin->SpeedRandomization, 1.2f);
        const glm::vec3 rest = coin->GetNode().Position();
        // The hop curve ends at the ground, a scatter of at most the configured width away.
        EXPECT_NEAR(rest.y, 0.0f, 0.05f);
        EXPECT_LE(glm::length(rest - origin), configs.MaxMoneyFlyingWidth * 1.05f);
    }
}

TEST_F(CoinsControllerTest, RemovingCoinsChecksTheBalanceAndSavesOnlyWhenItTakesThem) {
    CoinsController& controller = Make(4);
    box.coins = 150;
    // One coin more than the balance: the refusal must leave the box, the storage and the counters
    // untouched.
    EXPECT_FALSE(controller.TryRemoveCoins(151, CoinsScreen::Merge));
    EXPECT_EQ(box.coins, 150);
    EXPECT_FALSE(storage.HasKey("coins"));
    EXPECT_TRUE(counters.shown.empty());

    EXPECT_TRUE(controller.TryRemoveCoins(150, CoinsScreen::Merge));
    EXPECT_EQ(box.coins, 0);
    // The default of -1 tells a saved zero from a key that was never written.
    EXPECT_EQ(storage.GetInt("coins", -1), 0);
    EXPECT_EQ(counters.shown.back(), std::make_pair(CoinsScreen::Merge, 0));

    controller.AddCoins(20, CoinsScreen::Shooting);
    EXPECT_EQ(box.coins, 20);
    EXPECT_EQ(storage.GetInt("coins"), 0) << "adding alone leaves the stored balance behind";
}

TEST_F(CoinsControllerTest, CollectionFliesEveryCoinToThePlayerCreditsThemSavesAndCallsBackLater) {
    CoinsController& controller = Make(4);
    // With at most four coins this drops 2, 2, 2 and 4.
    controller.SpawnInworldCoins({0.0f, 0.0f, 0.0f}, 10);
    bool calledBack = false;
    float calledAt = 0.0f;
    controller.GrabAllCoins([&] {
        calledBack = true;
        calledAt = static_cast<float>(engine.GetTime().TimeSinceStart());
    });
    const float start = static_cast<float>(engine.GetTime().TimeSinceStart());
    const int flightFrames = static_cast<int>(configs.EndWaveCoindFlyingDuration / kFrame);
    // Stops just short of the landing: the coins are close to the player but still count as on the
    // ground and are not yet credited.
    Frames(flightFrames - 2);
    ASSERT_EQ(controller.OnGround(), 4);
    for (const auto& coin : controller.CreatedMoney()) {
        EXPECT_LT(glm::distance(coin->GetNode().Position(), player.position), 1.0f);
    }
    // Four frames carry the coins over the end of the flight, where crediting and saving happen
    // together.
    Frames(4);
    EXPECT_EQ(box.coins, 10);
    EXPECT_EQ(controller.OnGround(), 0);
    EXPECT_EQ(storage.GetInt("coins"), 10);
    // One pop of the fight's counter per coin.
    EXPECT_EQ(counters.shown.size(), 4u);
    EXPECT_FALSE(calledBack);
    // The callback follows about half a second after the landing; the tolerance of three frames
    // below absorbs the rounding to whole frames.
    Frames(40);
    ASSERT_TRUE(calledBack);
    EXPECT_NEAR(calledAt - start, configs.EndWaveCoindFlyingDuration + 0.5f, 3 * kFrame);
}

TEST_F(CoinsControllerTest, ACollectionWithNothingOnTheGroundStillSavesAndCallsBack) {
    CoinsController& controller = Make(4);
    // Set in memory only, so a stored 7 can come from nothing but the collection's own save.
    box.coins = 7;
    bool calledBack = false;
    controller.GrabAllCoins([&] { calledBack = true; });
    Frames(static_cast<int>(configs.EndWaveCoindFlyingDuration / kFrame) + 2);
    EXPECT_EQ(storage.GetInt("coins", -1), 7);
    EXPECT_FALSE(calledBack);
    Frames(32);
    EXPECT_TRUE(calledBack);
}

TEST_F(CoinsControllerTest, CleanupForgetsTheCoinsButLeavesThemInTheScene) {
    CoinsController& controller = Make(4);
    controller.SpawnInworldCoins({0.0f, 0.0f, 0.0f}, 3);
    // Taken before Cleanup, which empties the list; the handle still tests true afterwards because
    // the coin itself lives on.
    engine::Handle<InworldMoneyCoin> first = controller.CreatedMoney().front();
    controller.Cleanup();
    Frames(1);
    EXPECT_EQ(controller.OnGround(), 0);
    EXPECT_TRUE(first);
}

}  // namespace
}  // namespace Tarnwick
