/*
 * Reads the level scenes as loaded data, without putting them into a running scene, and checks the
 * layout the fight depends on. One test compares the preset's list with the folder; the other two
 * take their paths from the folder, so a level is checked even if the preset omits it. The
 * component pointers gathered from a scene are good only while that loaded scene lives.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "combat/EnemyController.h"
#include "combat/LevelDesignController.h"
#include "persistence/LevelsPreset.h"
#include "support/GameTestFixture.h"

namespace Tarnwick {
namespace {

// The shipped content, read once the way the game reads it.
class ShippedLevelsTest : public zm::test::GameTestFixture {
protected:
    static std::vector<std::string> LevelPaths() {
        return Content().Root().ListFiles(LevelsPreset::kLevelsFolder, ".json");
    }
};

// One vector gathers over all the roots, a root's own components included. Inactive nodes count
// too, so a disabled zombie or a second, disabled controller still shows up in the checks.
template <class T>
std::vector<T*> AllOf(const engine::SceneFile& scene) {
    std::vector<T*> found;
    for (const auto& root : scene.Roots) {
        root->GetComponentsInChildren<T>(found, /*includeInactive=*/true);
    }
    return found;
}

TEST_F(ShippedLevelsTest, TheLevelListNamesEveryShippedLevel) {
    const LevelsPreset* preset = Content().Data().Records().Load<LevelsPreset>(LevelsPreset::kPath);
    ASSERT_NE(preset, nullptr);
    std::set<std::string> listed;
    for (const LevelItem& item : preset->levels) {
        // The preset holds scene names and the folder listing holds paths, so names are turned
        // into paths before the two are compared.
        listed.insert(LevelsPreset::ScenePath(item.sceneName));
    }
    const std::vector<std::string> files = LevelPaths();
    // With an empty listing the loops in the other tests would pass without checking a level; this
    // floor catches that.
    EXPECT_GE(files.size(), 10u);
    EXPECT_EQ(listed, std::set<std::string>(files.begin(), files.end()));
    ASSERT_FALSE(preset->levels.empty());
    EXPECT_EQ(preset->levels.front().sceneName, "Level01");
}

TEST_F(ShippedLevelsTest, EveryLevelKeepsTheLevelRules) {
    for (const std::string& path : LevelPaths()) {
        SCOPED_TRACE(path);
        engine::ContentReport report;
        const engine::SceneFile scene = Content().Scenes().Load(path, report);
        EXPECT_FALSE(report.HasErrors()) << report.ToString();

        // The level manager's entity container is the root "Stage", and it carries the one controller.
        const std::vector<LevelDesignController*> controllers = AllOf<LevelDesignController>(scene);
        // The assertion guards front() below. It also ends the test, so the levels after a failing
        // one are not checked in that run.
        ASSERT_EQ(controllers.size(), 1u);
        const LevelDesignController& controller = *controllers.front();
        EXPECT_EQ(controller.GetNode().Parent(), nullptr);
        EXPECT_EQ(controller.GetNode().Name(), "Stage");
        EXPECT_GE(controller.Stages.size(), 2u);
        EXPECT_LE(controller.Stages.size(), 4u);

        // A multiset keeps repeats: a zombie in two groups appears twice here but once in the
        // scene, and one in no group is absent here, so either breaks the final comparison.
        std::multiset<const EnemyController*> grouped;
        float previousX = -1e9f;
        for (std::size_t i = 0; i < controller.Stages.size(); ++i) {
            const StageData& stage = controller.Stages[i];
            ASSERT_TRUE(stage.EndRunPoint) << "stage " << i;
            // Levels run along +X: the camera offsets and the authoring command assume it.
            EXPECT_GT(stage.EndRunPoint->Position().x, previousX) << "stage " << i;
            // For a unit vector, 0.999 leaves about 2.5 degrees of turn away from +X.
            EXPECT_GT(stage.EndRunPoint->Forward().x, 0.999f) << "stage " << i;
            previousX = stage.EndRunPoint->Position().x;
            EXPECT_FALSE(stage.EnemiesGroup.Enemies.empty()) << "stage " << i;
            EXPECT_GT(stage.EnemiesGroup.SpawnDelay, 0.0f) << "stage " << i;
            for (const engine::Handle<EnemyController>& enemy : stage.EnemiesGroup.Enemies) {
                grouped.insert(enemy.Get());
            }
        }
        const std::vector<EnemyController*> zombies = AllOf<EnemyController>(scene);
        EXPECT_EQ(grouped, std::multiset<const EnemyController*>(zombies.begin(), zombies.end()))
            << "every zombie of the level belongs to exactly one group";
    }
}

// Coins are spent before they are fought for: every level opens with the merge board.
TEST_F(ShippedLevelsTest, EveryLevelOpensWithTheMergeBoard) {
    for (const std::string& path : LevelPaths()) {
        engine::ContentReport report;
        const engine::SceneFile scene = Content().Scenes().Load(path, report);
        const std::vector<LevelDesignController*> controllers = AllOf<LevelDesignController>(scene);
        ASSERT_EQ(controllers.size(), 1u) << path;
        ASSERT_FALSE(controllers.front()->Stages.empty()) << path;
        EXPECT_TRUE(controllers.front()->Stages[0].HasMergeOnStage) << path;
    }
}

}  // namespace
}  // namespace Tarnwick
