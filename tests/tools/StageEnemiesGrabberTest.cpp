/*
 * Checks the command that fills each stage's enemy list from where the zombies stand. The fixture
 * writes a tiny content folder to a temporary directory, and the tests run GrabFile on its level,
 * then compare the outcome, the log and the file left on disk. They cover a normal rewrite, a
 * repeated run, levels that are refused and a missing template. The last test runs the command
 * over a copy of the shipped levels and expects every file to stay the same.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "persistence/LevelsPreset.h"
#include "support/GameTestFixture.h"
#include "support/TempDir.h"
#include "tools/StageEnemiesGrabber.h"

namespace Tarnwick {
namespace {

using Json = nlohmann::ordered_json;

// Binary mode keeps line ends as they are, so comparisons hold byte for byte.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    std::ostringstream text;
    text << input.rdbuf();
    return text.str();
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // command reads the file.
    std::ofstream(file, std::ios::binary) << text;
}

// A small content folder: layers, a zombie template, and a level whose stages are out of date.
// The zombies' parent is moved along x, so only world positions give the right answer.
constexpr const char* kZombieTemplate = R"({
  "name": "Zombie",
  "nodes": [{"name": "Zombie", "layer": "Enemy", "components": [
    {"type": "EnemyController", "fields": {"_configs": "configs/EnemyConfigs/Walker.json", "_healthbarPoint": "Zombie/Bar"}}
  ], "children": [{"name": "Bar", "position": [0, 2, 0]}]}]
})";

// The parent at x 2 puts Near at world x 5, Edge at 10, Far at 14 and Plain at -8, while the end
// points A and B are at 0 and 10. Edge therefore lies exactly on a stage's border. The middle
// stage has no end point, and the last one has no Enemies member, so its list has to be added.
constexpr const char* kLevel = R"({
  // Comments are read, and gone once the command has written the file.
  "name": "Tiny",
  "nodes": [
    {"name": "Stage", "components": [{"type": "LevelDesignController", "fields": {"Stages": [
      {"EndRunPoint": "Stage/Points/A", "HasMergeOnStage": true,
       "EnemiesGroup": {"SpawnDelay": 1.5, "Enemies": [], "SimultaneouslyAmount": 2}},
      {"EnemiesGroup": {"Enemies": ["Stage/Zombies/Gone"], "SpawnDelay": 2}},
      {"HasMergeOnStage": false, "EndRunPoint": "Stage/Points/B", "EnemiesGroup": {"SimultaneouslyAmount": 3}}
    ]}}],
    "children": [
      {"name": "Points", "children": [{"name": "A", "rotation": [0, 90, 0]}, {"name": "B", "position": [10, 0, 0]}]},
      {"name": "Zombies", "position": [2, 0, 0], "children": [
        {"template": "templates/Zombie.json", "name": "Near", "position": [3, 0, 1]},
        {"template": "templates/Zombie.json", "name": "Edge", "position": [8, 0, -1]},
        {"template": "templates/Zombie.json", "name": "Far", "position": [12, 0, 0], "active": false},
        {"name": "Plain", "position": [-10, 0, 0],
         "components": [{"type": "EnemyController", "fields": {"_configs": "configs/EnemyConfigs/Runner.json"}}]}
      ]}
    ]},
    {"name": "Environment", "position": [1.5, 0, -0.25], "children": [{"name": "Ground", "scale": [40, 0.2, 12]}]}
  ]
})";

class StageEnemiesGrabberTest : public zm::test::GameTestFixture {
protected:
    // The files go in after the base SetUp, and the level last, beside the layers and the template
    // it refers to.
    void SetUp() override {
        GameTestFixture::SetUp();
        WriteText(content.Path() / "settings/layers.json", R"(["Default", "Enemy"])");
        WriteText(content.Path() / "templates/Zombie.json", kZombieTemplate);
        WriteText(level, kLevel);
    }

    static Json Parse(const std::string& text, bool allowComments) {
        // The third argument makes a parse error throw, which fails the test; the fourth lets
        // comments through.
        return Json::parse(text, nullptr, true, allowComments);
    }

    zm::test::TempDir content;
    // Built from content.Path(), so it has to stay declared after content: members are initialised
    // in the order of their declaration.
    const std::filesystem::path level = content.Path() / "scenes/levels/Tiny.json";
};

TEST_F(StageEnemiesGrabberTest, RewritesTheGroupsByWorldXAndNothingElse) {
    const StageEnemiesGrabber::Outcome outcome = StageEnemiesGrabber::GrabFile(level);
    ASSERT_TRUE(outcome.IsOk) << outcome.Error;
    // The stage without an end point is rewritten around, and the author hears about it.
    ASSERT_EQ(outcome.Notes.size(), 1u);
    EXPECT_NE(outcome.Notes[0].find("Stages[1].EndRunPoint: a stage needs an end point"), std::string::npos)
        << outcome.Notes[0];
    // Only stages 0 and 2 are reported, since stage 1 has no end point to measure from.
    ASSERT_EQ(outcome.Groups.size(), 2u);
    EXPECT_EQ(outcome.Groups[0].Stage, 0u);
    EXPECT_EQ(outcome.Groups[0].ZombieCount, 2u);
    EXPECT_EQ(outcome.Groups[1].Stage, 2u);
    EXPECT_EQ(outcome.Groups[1].ZombieCount, 2u);
    EXPECT_TRUE(log.Contains("End run point of 1 stage is null!"));

    // Stage 0 runs from A (x 0) to the next stage with a point, B (x 10), both included; the last
    // stage takes the rest, the inactive zombie and the one behind the start too. The stage without
    // an end point keeps its list as written. New members go to the end of their object.
    Json expected = Parse(kLevel, true);
    Json& stages = expected["nodes"][0]["components"][0]["fields"]["Stages"];
    stages[0]["EnemiesGroup"]["Enemies"] = {"Stage/Zombies/Near", "Stage/Zombies/Edge"};
    stages[2]["EnemiesGroup"]["Enemies"] = {"Stage/Zombies/Far", "Stage/Zombies/Plain"};
    const std::string written = ReadText(level);
    // Parsed with comments forbidden, so one left in the written file would throw here.
    EXPECT_EQ(Parse(written, false).dump(), expected.dump());
}

// The first run may lay the file out anew; the second starts from the command's own output and
// must give the same bytes.
TEST_F(StageEnemiesGrabberTest, ASecondRunChangesNothing) {
    ASSERT_TRUE(StageEnemiesGrabber::GrabFile(level).IsOk);
    const std::string first = ReadText(level);
    ASSERT_TRUE(StageEnemiesGrabber::GrabFile(level).IsOk);
    EXPECT_EQ(ReadText(level), first);
}

TEST_F(StageEnemiesGrabberTest, RefusesLevelsItCannotRewriteAndLeavesThemAlone) {
    struct Case {
        const char* Level;
        const char* Error;
    };
    // One level for each reason to refuse: no controller, two controllers, two nodes that share a
    // path, a group of the wrong type, and broken JSON. A shared path is refused because the lists
    // name zombies by path, and "Stage/Twin" would fit both.
    const Case cases[] = {
        {R"({"name": "X", "nodes": [{"name": "Stage"}]})", "no LevelDesignController in the level"},
        {R"({"name": "X", "nodes": [{"name": "Stage", "components": [{"type": "LevelDesignController"}]},
            {"name": "Other", "components": [{"type": "LevelDesignController"}]}]})",
         "2 LevelDesignControllers; a level has one"},
        {R"({"name": "X", "nodes": [{"name": "Stage", "components": [{"type": "LevelDesignController"}],
            "children": [{"template": "templates/Zombie.json", "name": "Twin"},
                         {"template": "templates/Zombie.json", "name": "Twin"}]}]})",
         "two nodes have the path \"Stage/Twin\""},
        {R"({"name": "X", "nodes": [{"name": "Stage", "components": [{"type": "LevelDesignController",
            "fields": {"Stages": [{"EnemiesGroup": 3}]}}]}]})",
         "Stages[0].EnemiesGroup: expected an object"},
        {R"({"name": "X", "nodes": [)", "parse error at line 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Level);
        WriteText(level, c.Level);
        const StageEnemiesGrabber::Outcome outcome = StageEnemiesGrabber::GrabFile(level);
        EXPECT_FALSE(outcome.IsOk);
        EXPECT_NE(outcome.Error.find(c.Error), std::string::npos) << outcome.Error;
        // The message has to name the file as well as the reason.
        EXPECT_NE(outcome.Error.find(level.string()), std::string::npos) << outcome.Error;
        EXPECT_EQ(ReadText(level), c.Level);
    }
}

// A template that cannot be read loses its zombies: the author hears about it.
TEST_F(StageEnemiesGrabberTest, ReportsLevelProblemsOtherThanTheListsItRewrites) {
    // Near, Edge and Far are made from this template; Plain is not.
    std::filesystem::remove(content.Path() / "templates/Zombie.json");
    const StageEnemiesGrabber::Outcome outcome = StageEnemiesGrabber::GrabFile(level);
    ASSERT_TRUE(outcome.IsOk) << outcome.Error;
    // The stage without an end point already gives one note, so a second is needed to show that
    // the template was reported. The loop skips the end point's note and expects the template's
    // name in the others.
    ASSERT_GT(outcome.Notes.size(), 1u);
    for (const std::string& note : outcome.Notes) {
        if (note.find("EndRunPoint") == std::string::npos) {
            EXPECT_NE(note.find("templates/Zombie.json"), std::string::npos) << note;
        }
    }
}

// The groups as shipped are the ones the command computes from the zombies' places, and the files
// are laid out the way the command writes them.
using ShippedLevelsGrabTest = zm::test::GameTestFixture;

TEST_F(ShippedLevelsGrabTest, GrabStageEnemiesLeavesEveryShippedLevelAsItIs) {
    const std::filesystem::path shipped = Content().Root().Directory();
    // The command writes in place, so it works on a copy and the shipped content stays untouched.
    const zm::test::TempDir copy;
    std::filesystem::copy(shipped, copy.Path(), std::filesystem::copy_options::recursive);
    // The paths are relative to the content root, so the same one finds the file in the copy and
    // in the shipped folder.
    for (const std::string& path : Content().Root().ListFiles(LevelsPreset::kLevelsFolder, ".json")) {
        SCOPED_TRACE(path);
        const StageEnemiesGrabber::Outcome outcome = StageEnemiesGrabber::GrabFile(copy.Path() / path);
        ASSERT_TRUE(outcome.IsOk) << outcome.Error;
        // front() is evaluated only when the check fails, so it never meets an empty list.
        EXPECT_TRUE(outcome.Notes.empty()) << outcome.Notes.front();
        EXPECT_EQ(ReadText(copy.Path() / path), ReadText(shipped / path));
    }
    EXPECT_TRUE(log.IsEmpty()) << log.Texts().front();
}

}  // namespace
}  // namespace Tarnwick
