/*
 * Checks the shipped content itself rather than code built for a test. The content is loaded once
 * for the suite and shared by the tests, which load each level scene from it and examine the
 * controllers, stages and zombies found there. The level list is compared with the files on disk,
 * and each level is held to the rules that the camera and the authoring command rely on. The last
 * test runs that command on a temporary copy and expects the files to come out byte for byte the
 * same.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "combat/EnemyController.h"
#include "combat/LevelDesignController.h"
#include "combat/StageEnemiesGrabber.h"
#include "engine/platform/CapturingLogSink.h"
#include "framework/log/A.h"
#include "persistence/LevelsPreset.h"
#include "support/TempDir.h"

namespace Tarnwick {
namespace {

const std::filesystem::path kContent = std::filesystem::path(ZM_SOURCE_DIR) / "content";

// Binary mode keeps line endings as they are, so comparing two texts compares the bytes of the
// files.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    std::ostringstream text;
    text << input.rdbuf();
    return text.str();
}

// The shipped content, read once the way the game reads it.
class ShippedLevelsTest : public ::testing::Test {
protected:
    // GoogleTest runs this once before the first test of the suite, so the content is loaded a
    // single time. Tests should only read from it, since a change would carry over to the next
    // one.
    static void SetUpTestSuite() {
        content = std::make_unique<app::GameContent>(kContent);
        content->LoadAll();
    }
    // Frees the content when the suite ends instead of leaving it to the destruction of statics at
    // program exit.
    static void TearDownTestSuite() { content.reset(); }

    // The paths are relative to the content root, so the same path can be joined to the shipped
    // folder and to a copy of it.
    static std::vector<std::string> LevelPaths() {
        return content->Root().ListFiles(LevelsPreset::kLevelsFolder, ".json");
    }

    static inline std::unique_ptr<app::GameContent> content;
};

template <class T>
std::vector<T*> AllOf(const engine::SceneFile& scene) {
    // The same vector is passed for each root, so the matches of all roots gather in it. The
    // pointers belong to the scene and must not outlive it.
    std::vector<T*> found;
    for (const auto& root : scene.Roots) {
        root->GetComponentsInChildren<T>(found, /*includeInactive=*/true);
    }
    return found;
}

TEST_F(ShippedLevelsTest, TheLevelListNamesEveryShippedLevel) {
    const LevelsPreset* preset = content->Data().Records().Load<LevelsPreset>(LevelsPreset::kPath);
    ASSERT_NE(preset, nullptr);
    std::set<std::string> listed;
    for (const LevelItem& item : preset->levels) {
        listed.insert(LevelsPreset::ScenePath(item.sceneName));
    }
    const std::vector<std::string> files = LevelPaths();
    // A lower bound on the files guards the comparison below, which two empty sets would also
    // pass.
    EXPECT_GE(files.size(), 10u);
    // Equality works both ways: a listed level without a file fails, and so does a file the list
    // leaves out.
    EXPECT_EQ(listed, std::set<std::string>(files.begin(), files.end()));
    ASSERT_FALSE(preset->levels.empty());
    EXPECT_EQ(preset->levels.front().sceneName, "Level01");
}

TEST_F(ShippedLevelsTest, EveryLevelKeepsTheLevelRules) {
    for (const std::string& path : LevelPaths()) {
        SCOPED_TRACE(path);
        // A new report for each level keeps the errors of one from being blamed on the next.
        engine::ContentReport report;
        const engine::SceneFile scene = content->Scenes().Load(path, report);
        EXPECT_FALSE(report.HasErrors()) << report.ToString();

        // The level manager's entity container is the root "Stage", and it carries the one controller.
        const std::vector<LevelDesignController*> controllers = AllOf<LevelDesignController>(scene);
        ASSERT_EQ(controllers.size(), 1u);
        const LevelDesignController& controller = *controllers.front();
        EXPECT_EQ(controller.GetNode().Parent(), nullptr);
        EXPECT_EQ(controller.GetNode().Name(), "Stage");
        EXPECT_GE(controller.Stages.size(), 2u);
        EXPECT_LE(controller.Stages.size(), 4u);

        // A multiset keeps duplicates, so a zombie listed in two groups appears twice here and no
        // longer matches the scene, where it appears once.
        std::multiset<const EnemyController*> grouped;
        // Lies far below any real position, so the first stage passes the comparison and each
        // later one must be strictly further along x.
        float previousX = -1e9f;
        for (std::size_t i = 0; i < controller.Stages.size(); ++i) {
            const StageData& stage = controller.Stages[i];
            ASSERT_TRUE(stage.EndRunPoint) << "stage " << i;
            // Levels run along +X: the camera offsets and the authoring command assume it.
            EXPECT_GT(stage.EndRunPoint->Position().x, previousX) << "stage " << i;
            // Forward has length 1, so an x above 0.999 allows a turn of roughly 2.5 degrees away
            // from +X.
            EXPECT_GT(stage.EndRunPoint->Forward().x, 0.999f) << "stage " << i;
            previousX = stage.EndRunPoint->Position().x;
            EXPECT_FALSE(stage.EnemiesGroup.Enemies.empty()) << "stage " << i;
            EXPECT_GT(stage.EnemiesGroup.SpawnDelay, 0.0f) << "stage " << i;
            for (const engine::Handle<EnemyController>& enemy : stage.EnemiesGroup.Enemies) {
                grouped.insert(enemy.Get());
            }
        }
        // Inactive zombies are included, so one that is switched off must still belong to a group.
        // A zombie in no group, or an empty entry in a group, also breaks the equality.
        const std::vector<EnemyController*> zombies = AllOf<EnemyController>(scene);
        EXPECT_EQ(grouped, std::multiset<const EnemyController*>(zombies.begin(), zombies.end()))
            << "every zombie of the level belongs to exactly one group";
    }
}

TEST_F(ShippedLevelsTest, TheFirstLevelOpensWithTheMergeBoard) {
    engine::ContentReport report;
    const engine::SceneFile scene = content->Scenes().Load(LevelsPreset::ScenePath("Level01"), report);
    const std::vector<LevelDesignController*> controllers = AllOf<LevelDesignController>(scene);
    ASSERT_EQ(controllers.size(), 1u);
    ASSERT_FALSE(controllers.front()->Stages.empty());
    EXPECT_TRUE(controllers.front()->Stages[0].HasMergeOnStage);
}

// The groups as shipped are the ones the authoring command computes from the zombies' places, and
// the files are laid out the way the command writes them.
TEST_F(ShippedLevelsTest, GrabStageEnemiesLeavesEveryShippedLevelAsItIs) {
    engine::CapturingLogSink log;
    Loom::A::SetSink(&log);
    const zm::test::TempDir copy;
    // The command rewrites level files in place, so it works on a copy. The whole content folder
    // is copied because levels refer to templates and settings outside their own folder.
    std::filesystem::copy(kContent, copy.Path(), std::filesystem::copy_options::recursive);
    for (const std::string& path : LevelPaths()) {
        SCOPED_TRACE(path);
        const StageEnemiesGrabber::Outcome outcome = StageEnemiesGrabber::GrabFile(copy.Path() / path);
        ASSERT_TRUE(outcome.IsOk) << outcome.Error;
        // GoogleTest evaluates the streamed message only when the check fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(outcome.Notes.empty()) << outcome.Notes.front();
        EXPECT_EQ(ReadText(copy.Path() / path), ReadText(kContent / path));
    }
    // A stage without an end point would be logged, so an empty log also shows that no stage was
    // skipped.
    EXPECT_TRUE(log.IsEmpty()) << log.Texts().front();
    Loom::A::SetSink(nullptr);
}

}  // namespace
}  // namespace Tarnwick
