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
        // Content that reads well but would strand the player or start a second game.
        Breakage{"LevelNamedAfterTheBootScene", "configs/LevelsPreset.json", R"("sceneName": "Level01")", false,
                 R"("sceneName": "Boot")",
                 R"(content/configs/LevelsPreset.json: levels[0].sceneName: "Boot" is the boot scene, not a level)"},
        Breakage{"DuplicateLevel", "configs/LevelsPreset.json", R"("sceneName": "Level02")", false,
                 R"("sceneName": "Level01")",
                 R"(content/configs/LevelsPreset.json: levels[1].sceneName: "Level01" is listed already at levels[0])"},
        Breakage{"EmptyLevelList", "configs/LevelsPreset.json", R"("levels": [)", false, R"("levels": [], "x": [)",
                 "content/configs/LevelsPreset.json: levels: the level list is empty"},
        Breakage{"BootstrapInALevel", "scenes/levels/Level03.json", R"("nodes": [)", false,
                 R"("nodes": [{"name": "Extra", "components": [{"type": "Game"}]},)",
                 "content/scenes/levels/Level03.json: a level scene may not hold a Game component"},
        Breakage{"TwoBootstraps", "scenes/Boot.json", R"("nodes": [)", false,
                 R"("nodes": [{"name": "Extra", "components": [{"type": "Game"}]},)",
                 "content/scenes/Boot.json: the boot scene holds 2 Game components"},
        Breakage{"NoStageRoot", "scenes/levels/Level01.json", R"("name": "Stage",)", false, R"("name": "Stages",)",
                 R"(content/scenes/levels/Level01.json: the level has no "Stage" root object)"},
        Breakage{"NoStages", "scenes/levels/Level01.json", R"("Stages": [)", false, R"("Stages": [], "x": [)",
                 "content/scenes/levels/Level01.json: nodes[0].components[0].fields.Stages: a level needs at "
                 "least one stage"},
        Breakage{"ZombieInTwoGroups", "scenes/levels/Level01.json", R"("Stage/Zombies/Walker 4")", false,
                 R"("Stage/Zombies/Walker 1")",
                 R"(fields.Stages[1].EnemiesGroup.Enemies[0]: zombie "Walker 1" is in the group of stage 0 already)"},
        Breakage{"StageWithoutEndPoint", "scenes/levels/Level01.json",
                 R"("EndRunPoint": "Stage/EndRunPoints/EndRunPoint 2")", false, R"("EndRunPoint": null)",
                 "fields.Stages[1].EndRunPoint: a stage needs an end point where the character stands"},
        Breakage{"PositionBeyondAFloat", "scenes/levels/Level01.json", R"("position": [16, 0, 0])", false,
                 R"("position": [1e39, 0, 0])",
                 "position[0]: expected a finite number within the range of a float, got 1e+39"}),
    [](const ::testing::TestParamInfo<Breakage>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace zm::test
