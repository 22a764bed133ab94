/*
 * Loads the content folder of the source tree and checks it as data: the load must report nothing,
 * and the tables must keep rules such as rising weapon damage and a free first purchase. The tests
 * share one GameData and one report through static members, which are filled before the first test
 * and only read afterwards, so the tests do not depend on their order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "data/GameData.h"
#include "data/UpgradesStringsParser.h"

namespace Tarnwick {
namespace {

class ShippedContentTest : public ::testing::Test {
protected:
    // Loaded once: every test reads the same shipped files.
    static void SetUpTestSuite() { data = std::make_unique<GameData>(root, report); }
    static void TearDownTestSuite() { data.reset(); }

    static const GameConfigs& Configs() { return data->Configs(); }

    // Built from the source directory that the build passes in, so the tests find the content from
    // whatever directory they are started in.
    static inline const engine::ContentRoot root{std::filesystem::path(ZM_SOURCE_DIR) / "content"};
    // Static like the data, because problems are gathered while GameData loads and are read later,
    // inside a test.
    static inline engine::ContentReport report;
    static inline std::unique_ptr<GameData> data;
};

TEST_F(ShippedContentTest, LoadsWithoutProblems) {
    EXPECT_TRUE(report.Problems().empty()) << report.ToString();
    EXPECT_TRUE(Configs().PrefabsContainer && Configs().WeaponsDataContainer &&
                Configs().UpgradesController && Configs().LevelsDataContainer);
}

// Nothing of the root record may be left at its default by accident.
TEST_F(ShippedContentTest, SetsEveryGameConfigsField) {
    std::ifstream stream(root.FullPath(GameData::kGameConfigsPath));
    // Reads the raw file again because a loaded record cannot show whether a value was written or
    // left at its default. The last two arguments make parse errors throw and let the file contain
    // comments.
    const nlohmann::json document = nlohmann::json::parse(stream, nullptr, true, true);
    for (const auto& field : engine::FieldsOf<GameConfigs>().Fields()) {
        EXPECT_TRUE(document.contains(field.Name())) << field.Name();
    }
}

TEST_F(ShippedContentTest, EachWeaponOfTheChainHitsHarderThanTheOneBefore) {
    const std::vector<WeaponData>& weapons = Configs().WeaponsDataContainer->Weapons();
    ASSERT_EQ(weapons.size(), static_cast<std::size_t>(kWeaponTypeCount));
    for (std::size_t i = 1; i < weapons.size(); ++i) {
        // Strictly greater, so two neighbours with equal damage per second fail as well.
        EXPECT_GT(weapons[i].DamagePerSecond(), weapons[i - 1].DamagePerSecond())
            << weapons[i].Name() << " after " << weapons[i - 1].Name();
    }
}

TEST_F(ShippedContentTest, PricesCoverLongPlayAndTheTutorialPurchaseIsFree) {
    const UpgradesController& upgrades = *Configs().UpgradesController;
    EXPECT_GE(upgrades.PlayerDatas.WeaponCost.size(), 300u);
    // The argument is the number of purchases already made: the first one is free and the second
    // is not. Prices are truncated, so a stored 0.5 would count as 0 and fail the second check.
    EXPECT_EQ(upgrades.GetUpgradeCost(0), 0);
    EXPECT_GT(upgrades.GetUpgradeCost(1), 0);
    EXPECT_FALSE(upgrades.PlayerDatas.DefaultLevelEnemyDamage.empty());
}

TEST_F(ShippedContentTest, ExpectsAWeaponForThirtyLevels) {
    EXPECT_GE(Configs().LevelsDataContainer->LevelsData().size(), 30u);
}

// An author who edits a table string but forgets "Parse strings" ships stale tables.
TEST_F(ShippedContentTest, TablesMatchTheirStrings) {
    const UpgradesController& upgrades = *Configs().UpgradesController;
    const PlayerParseStringData& strings = upgrades.PlayerParseStrings();
    const std::pair<const std::string&, const std::vector<float>&> tables[] = {
        {strings.WeaponCost, upgrades.PlayerDatas.WeaponCost},
        {strings.Rewards, upgrades.PlayerDatas.Rewards},
        {strings.DefaultLevelEnemyDamage, upgrades.PlayerDatas.DefaultLevelEnemyDamage},
    };
    for (const auto& [text, table] : tables) {
        const auto parsed = UpgradesStringsParser::ParseTable(text);
        ASSERT_TRUE(parsed.has_value());
        // The parser yields doubles and the tables hold floats, so the parsed values are narrowed
        // first. Otherwise a value such as 0.1 would differ from its own stored form.
        EXPECT_EQ(std::vector<float>(parsed->begin(), parsed->end()), table);
    }
}

TEST_F(ShippedContentTest, EveryEnemyKindHasItsEconomyEntry) {
    const std::vector<std::string> paths = root.ListFiles("configs/EnemyConfigs", ".json");
    // Without a lower bound, an empty file list would let the loop below pass without checking
    // anything.
    EXPECT_GE(paths.size(), 4u);
    for (const std::string& path : paths) {
        // Goes from the files to the table, so an enemy file that was not entered in EnemyDatas
        // gives null and fails under its own path.
        EXPECT_NE(Configs().UpgradesController->GetEnemyDataByType(data->FindEnemyConfigs(path)), nullptr)
            << path;
    }
}

}  // namespace
}  // namespace Tarnwick
