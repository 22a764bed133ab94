// The shipped content checks clean, and broken copies of it are reported with file, path and problem.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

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

// Each case breaks one file of a copy of the shipped content: the first `find` is replaced, and with
// `andNumber` the number right after it too.
struct Breakage {
    const char* name;
    const char* file;
    const char* find;
    bool andNumber;
    const char* replacement;
    const char* expected;  // a line of the report
};

std::string Break(const std::string& text, const Breakage& breakage) {
    std::size_t start = text.find(breakage.find);
    if (start == std::string::npos) {
        return text;
    }
    std::size_t end = start + std::string_view(breakage.find).size();
    while (breakage.andNumber && end < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.')) {
        ++end;
    }
    return text.substr(0, start) + breakage.replacement + text.substr(end);
}

class BrokenContentTest : public ::testing::TestWithParam<Breakage> {};

TEST_P(BrokenContentTest, IsReportedWithFilePathAndProblem) {
    const Breakage& breakage = GetParam();
    TempDir dir;
    const fs::path content = dir.Path() / "content";
    fs::copy(fs::path(ZM_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
    const fs::path file = content / breakage.file;
    const std::string original = ReadText(file);
    const std::string broken = Break(original, breakage);
    ASSERT_NE(broken, original) << "nothing to break: " << breakage.find;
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
        Breakage{
            "WrongType", "configs/WeaponsDataContainer.json", R"("ShootingRate": )", true,
            R"("ShootingRate": "abc")",
            R"(content/configs/WeaponsDataContainer.json: _weapons[0].ShootingRate: expected a number, got "abc")"},
        Breakage{"MissingWeapon", "configs/WeaponsDataContainer.json", R"("Type": "DEagle")", false,
                 R"("Type": "Glock_17")",
                 "content/configs/WeaponsDataContainer.json: _weapons: no entry for WeaponType"},
        Breakage{
            "DanglingTemplate", "configs/PrefabsContainer.json", R"("templates/ui/Curtain.json")", false,
            R"("templates/ui/Curtian.json")",
            R"(content/configs/PrefabsContainer.json: CurtainPrefab: no template "templates/ui/Curtian.json")"},
        Breakage{"DanglingRecord", "scenes/Boot.json", R"("configs/GameConfigs.json")", false,
                 R"("configs/GameConfig.json")", R"(no record file "configs/GameConfig.json")"},
        // The levels instance this template, so the check reaches its copies too.
        Breakage{"UncopyableComponentInATemplate", "templates/enemies/Walker.json", R"("components": [)",
                 false, R"("components": [{"type": "Game"}, )",
                 R"(content/templates/enemies/Walker.json: node "Walker": component Game cannot be copied)"}),
    [](const ::testing::TestParamInfo<Breakage>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace zm::test
