/*
 * Builds UpgradesController objects in memory and checks their lookups: prices and rewards by
 * index, enemy damage by displayed level, and enemy data by the address of a record. Price and
 * damage tables hold their last value past the end, and an empty price or reward table gives 0.
 */
#include <gtest/gtest.h>

#include <limits>

#include "data/UpgradesController.h"

namespace Tarnwick {
namespace {

TEST(UpgradesControllerTest, TruncatesPricesTowardZero) {
    struct Case {
        float Stored;
        std::int32_t Price;
    };
    // Toward zero means that -1.7 becomes -1, where rounding down would give -2. 5e9 is above the
    // largest 32-bit value, 2147483647, and has to stop there, since converting an out-of-range
    // float to an integer is undefined in C++.
    const Case cases[] = {
        {0.0f, 0},
        {99.9f, 99},
        {-1.7f, -1},
        {5e9f, std::numeric_limits<std::int32_t>::max()},
    };
    for (const Case& c : cases) {
        // The same value fills the price and the reward table, so one loop covers both.
        const UpgradesController upgrades(PlayerData{{c.Stored}, {c.Stored}, {1.0f}});
        EXPECT_EQ(upgrades.GetUpgradeCost(0), c.Price) << c.Stored;
        EXPECT_EQ(upgrades.GetTotalRewardOnLevel(0), c.Price) << c.Stored;
    }
}

TEST(UpgradesControllerTest, ReadsPricesByPurchaseCountAndHoldsTheLastOne) {
    const UpgradesController upgrades(PlayerData{{0.0f, 10.0f, 25.0f}, {}, {1.0f}});

    EXPECT_EQ(upgrades.GetUpgradeCost(0), 0);
    EXPECT_EQ(upgrades.GetUpgradeCost(2), 25);
    EXPECT_EQ(upgrades.GetUpgradeCost(3), 25);
    EXPECT_EQ(upgrades.GetTotalRewardOnLevel(0), 0);
    EXPECT_EQ(UpgradesController().GetUpgradeCost(0), 0);
}

TEST(UpgradesControllerTest, LevelsPastTheDamageTableUseItsLastEntry) {
    const UpgradesController upgrades(PlayerData{{0.0f}, {}, {10.0f, 12.0f, 15.0f}});
    struct Case {
        std::int32_t DisplayedLevel;
        float Damage;
    };
    // Displayed levels count from 1: level 1 reads index 0 and level 3 reads index 2. Levels 4 and
    // 40 stay on 15, and 0 is raised to the first entry.
    const Case cases[] = {{1, 10.0f}, {2, 12.0f}, {3, 15.0f}, {4, 15.0f}, {40, 15.0f}, {0, 10.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(upgrades.GetDefaultLevelEnemyDamage(c.DisplayedLevel), c.Damage) << c.DisplayedLevel;
    }
}

TEST(UpgradesControllerTest, FindsEnemyDataByRecordIdentity) {
    const EnemyConfigs walker;
    const EnemyConfigs runner;
    const EnemyConfigs lookalike;  // equal values, another record
    // The walker record is listed twice under different paths; the first entry is the one found,
    // and the path plays no part.
    const UpgradesController upgrades(
        PlayerData{}, {EnemyData{{"walker.json", &walker}}, EnemyData{{"runner.json", &runner}},
                       EnemyData{{"walker-again.json", &walker}}});

    EXPECT_EQ(upgrades.GetEnemyDataByType(&walker), &upgrades.EnemyDatas[0]);
    EXPECT_EQ(upgrades.GetEnemyDataByType(&runner), &upgrades.EnemyDatas[1]);
    EXPECT_EQ(upgrades.GetEnemyDataByType(&lookalike), nullptr);
    EXPECT_EQ(upgrades.GetEnemyDataByType(nullptr), nullptr);
}

}  // namespace
}  // namespace Tarnwick
