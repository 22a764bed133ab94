/*
 * Checks how the level list is read from its JSON file, how it extends the scene catalogue, and
 * which problems are reported for broken entries. Each test writes files into a temporary content
 * folder and then loads the whole GameData over it, so the scene files a list refers to must be
 * written before Load is called.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/ReferenceChecker.h"
#include "engine/scene/SceneCatalog.h"
#include "persistence/LevelsPreset.h"
#include "support/TempDir.h"

namespace Tarnwick {
namespace {

class LevelsPresetTest : public ::testing::Test {
protected:
    void Write(const std::string& path, const std::string& text) { dir.Write(path, text); }
    // Read the way the game reads it: as one of the records under configs/.
    const LevelsPreset* Load(const std::string& text) {
        Write(std::string(LevelsPreset::kPath), text);
        // The returned record belongs to this object, so a pointer from an earlier Load is no
        // longer valid after the next one.
        data = std::make_unique<GameData>(root, report, engine::LayerNames(), &references);
        return data->Records().Find<LevelsPreset>(LevelsPreset::kPath);
    }
    std::vector<std::string> LevelProblems() const {
        std::vector<std::string> lines;
        for (const std::string& line : report.Lines()) {
            // One report serves the whole load, so only the lines that name the preset's file are
            // kept.
            if (line.find("LevelsPreset.json") != std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    }

    // Built in this order because root needs the folder's path and references needs root; data
    // comes last and is therefore destroyed first.
    zm::test::TempDir dir;
    engine::ContentRoot root{dir.Path()};
    engine::ReferenceChecker references{root};
    engine::ContentReport report;
    std::unique_ptr<GameData> data;
};

TEST_F(LevelsPresetTest, LevelsBecomeTheBuildListAfterTheBootScene) {
    // An empty object is enough, since the list only needs the scene file to exist.
    Write("scenes/levels/Level01.json", "{}");
    Write("scenes/levels/Level02.json", "{}");
    const LevelsPreset* preset = Load(R"({"levels": [
        {"sceneName": "Level01", "isAllowForRandomSelection": true}, {"sceneName": "Level02"}]})");
    ASSERT_NE(preset, nullptr);
    EXPECT_TRUE(LevelProblems().empty()) << report.ToString();
    ASSERT_EQ(preset->levels.size(), 2u);
    EXPECT_TRUE(preset->levels[0].isAllowForRandomSelection);
    // The flag may be left out and then reads as false without a report, whereas a missing
    // sceneName is a problem.
    EXPECT_FALSE(preset->levels[1].isAllowForRandomSelection);

    engine::SceneCatalog catalog;
    catalog.Add("Boot", "scenes/Boot.json");
    preset->AddScenesTo(catalog);
    EXPECT_EQ(catalog.BuildIndexOf("Level02"), 2);
    EXPECT_EQ(catalog.Find("Level02")->ContentPath, "scenes/levels/Level02.json");
}

TEST_F(LevelsPresetTest, BrokenEntriesAreReportedWhereTheyAreWritten) {
    Write("scenes/levels/Level01.json", "{}");
    Load(
        R"({"levels": [{"sceneName": "Level01"}, {"sceneName": "Levl02"}, {"isAllowForRandomSelection": true},
                        {"sceneName": "Level01", "random": 1}]})");
    // Field problems come first, for entries 2 and 3, and the missing scene file of entry 1
    // follows them although it stands earlier in the list. Entry 3 repeats Level01, which is not
    // reported.
    EXPECT_EQ(LevelProblems(), (std::vector<std::string>{
                                   "content/configs/LevelsPreset.json: levels[2].sceneName: missing field",
                                   "content/configs/LevelsPreset.json: levels[3].random: unknown field",
                                   "content/configs/LevelsPreset.json: levels[1].sceneName: no scene file "
                                   "\"scenes/levels/Levl02.json\""}));
}

}  // namespace
}  // namespace Tarnwick
