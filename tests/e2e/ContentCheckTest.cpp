// The shipped content checks clean, and broken copies of it are reported with file, path and problem.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "e2e/GameRun.h"
#include "support/TempDir.h"

namespace zm::test {
namespace {

namespace fs = std::filesystem;

TEST(ContentCheckTest, ShippedContentChecksClean) {
    GameRun run = RunGame({"--check-content", "--content", (fs::path(ZM_SOURCE_DIR) / "content").string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(" 0 error(s)"), std::string::npos) << run.output;
}

// Each case breaks one file of a copy of the shipped content with a text substitution.
struct Breakage {
    const char* name;
    const char* file;
    const char* pattern;  // regular expression, first match replaced
    const char* replacement;
    const char* expected;  // a line of the report
};

class BrokenContentTest : public ::testing::TestWithParam<Breakage> {};

TEST_P(BrokenContentTest, IsReportedWithFilePathAndProblem) {
    const Breakage& breakage = GetParam();
    TempDir dir;
    const fs::path content = dir.Path() / "content";
    fs::copy(fs::path(ZM_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
    const fs::path file = content / breakage.file;
    const std::string original = ReadText(file);
    const std::string broken = std::regex_replace(original, std::regex(breakage.pattern), breakage.replacement,
                                                  std::regex_constants::format_first_only);
    ASSERT_NE(broken, original) << "the pattern did not match";
    WriteText(file, broken);

    GameRun check = RunGame({"--check-content", "--content", content.string()});
    EXPECT_EQ(check.exitCode, 2) << check.output;
    EXPECT_NE(check.output.find(breakage.expected), std::string::npos) << check.output;

    // The game itself refuses to start on the same report.
    GameRun start = RunGame({"--headless", "--frames", "1", "--content", content.string(), "--data-dir",
                             (dir.Path() / "data").string()});
    EXPECT_EQ(start.exitCode, 2) << start.output;
    EXPECT_NE(start.output.find(breakage.expected), std::string::npos) << start.output;
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, BrokenContentTest,
    ::testing::Values(
        Breakage{"WrongType", "configs/WeaponsDataContainer.json", R"("ShootingRate": [0-9.]+)",
                 R"("ShootingRate": "abc")",
                 R"(content/configs/WeaponsDataContainer.json: _weapons[0].ShootingRate: expected a number, got "abc")"},
        Breakage{"MissingWeapon", "configs/WeaponsDataContainer.json", R"("Type": "DEagle")",
                 R"("Type": "Glock_17")",
                 "content/configs/WeaponsDataContainer.json: _weapons: no entry for WeaponType"},
        Breakage{"DanglingTemplate", "configs/PrefabsContainer.json", R"("templates/ui/Curtain.json")",
                 R"("templates/ui/Curtian.json")",
                 R"(content/configs/PrefabsContainer.json: CurtainPrefab: no template "templates/ui/Curtian.json")"},
        Breakage{"DanglingRecord", "scenes/Boot.json", R"("configs/GameConfigs.json")",
                 R"("configs/GameConfig.json")",
                 R"(no record file "configs/GameConfig.json")"}),
    [](const ::testing::TestParamInfo<Breakage>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace zm::test
