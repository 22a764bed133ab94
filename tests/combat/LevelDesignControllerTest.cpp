/*
 * Checks how GrabAllStageEnemies deals a list of zombies out to a level's stages by comparing
 * their x with the stages' end points. Each table row builds a fresh level in memory, runs the
 * command on its zombies, then compares the returned stage indices, the resulting groups and the
 * logged messages with the expected ones. Groups are read back as positions in the zombie list, so
 * the expected values stay plain numbers. The log belongs to the fixture and outlives a row, so it
 * has to be emptied before the next level is built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/EnemyController.h"
#include "combat/LevelDesignController.h"
#include "engine/scene/Node.h"
#include "support/GameTestFixture.h"

namespace Tarnwick {
namespace {

// A level built in code: end points and zombies at given x, every group first holding a marker
// zombie, so that a group the command leaves alone is told apart from one it emptied.
class GrabFixture {
public:
    // An empty optional makes a stage whose EndRunPoint is left unset. Zombies keep the order of
    // the list, not of their x, and that order gives the indices used in the expected groups.
    GrabFixture(const std::vector<std::optional<float>>& endPoints, const std::vector<float>& zombies)
        : _root(std::make_unique<engine::Node>("Stage")) {
        _controller = &_root->AddComponent<LevelDesignController>();
        // The marker stays out of _zombies, so the command is never handed it and it can only
        // remain in a group that was not rewritten.
        _marker = &_root->CreateChild("Marker").AddComponent<EnemyController>();
        for (const std::optional<float>& x : endPoints) {
            StageData& stage = _controller->Stages.emplace_back();
            stage.EnemiesGroup.Enemies = {_marker};
            if (x) {
                engine::Node& point = _root->CreateChild("Point");
                point.SetLocalPosition({*x, 0.0f, 0.0f});
                stage.EndRunPoint = &point;
            }
        }
        for (float x : zombies) {
            engine::Node& zombie = _root->CreateChild("Zombie");
            zombie.SetLocalPosition({x, 0.0f, 1.0f});
            _zombies.push_back(&zombie.AddComponent<EnemyController>());
        }
    }

    LevelDesignController& Controller() { return *_controller; }
    const std::vector<EnemyController*>& Zombies() const { return _zombies; }

    // Each group as indices into Zombies(); -1 stands for the marker.
    std::vector<std::vector<int>> Groups() const {
        std::vector<std::vector<int>> groups;
        for (const StageData& stage : _controller->Stages) {
            std::vector<int>& group = groups.emplace_back();
            for (const engine::Handle<EnemyController>& enemy : stage.EnemiesGroup.Enemies) {
                group.push_back(IndexOf(enemy.Get()));
            }
        }
        return groups;
    }

private:
    // Anything outside the zombie list gives -1, a null pointer included.
    int IndexOf(const EnemyController* enemy) const {
        for (std::size_t i = 0; i < _zombies.size(); ++i) {
            if (_zombies[i] == enemy) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // Holds the node tree; the raw pointers below refer to components on this node and its
    // children and are good only while it lives.
    std::unique_ptr<engine::Node> _root;
    LevelDesignController* _controller = nullptr;
    EnemyController* _marker = nullptr;
    std::vector<EnemyController*> _zombies;
};

using LevelDesignControllerTest = zm::test::GameTestFixture;

TEST_F(LevelDesignControllerTest, GrabAllStageEnemiesHandsZombiesOutByX) {
    struct Case {
        const char* Name;
        std::vector<std::optional<float>> EndPoints;
        std::vector<float> Zombies;
        std::vector<std::vector<int>> Groups;
        // Stages whose group was rewritten, even to nothing: the last row expects 0, 1 and 2
        // although only stage 2 gets a zombie.
        std::vector<std::size_t> Filled;
        // Fragments looked for in the logged records, in order; the rest of each message is free
        // to change.
        std::vector<std::string> Log;
    };
    const std::optional<float> none;
    // In the first row x = 5 and 10 go to stage 0, 15 and 20 to stage 1, and 30 and -2 to the
    // last. In the fourth, stage 1 has no point, so stage 0 reaches on to 20 and takes 15 as well.
    const Case cases[] = {
        {"both bounds belong to the earlier stage; the last takes the rest, behind the start too",
         {0.0f, 10.0f, 20.0f},
         {5, 10, 15, 20, 30, -2},
         {{0, 1}, {2, 3}, {4, 5}},
         {0, 1, 2},
         {}},
        {"one stage takes every zombie wherever it stands", {0.0f}, {3, -5}, {{0, 1}}, {0}, {}},
        {"one stage without an end point still takes every zombie", {none}, {3}, {{0}}, {0}, {}},
        {"a stage without an end point is logged and keeps its group; the one before reaches past it",
         {0.0f, none, 20.0f},
         {5, 15, 25},
         {{0, 1}, {-1}, {2}},
         {0, 2},
         {"End run point of 1 stage is null!"}},
        {"when the last stage has no end point the one before it takes the rest",
         {0.0f, 10.0f, none},
         {5, 15},
         {{0}, {1}, {-1}},
         {0, 1},
         {"End run point of 2 stage is null!"}},
        {"a stage between two points may be left with no zombie",
         {0.0f, 10.0f, 20.0f},
         {25},
         {{}, {}, {0}},
         {0, 1, 2},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        log.Clear();
        GrabFixture level(c.EndPoints, c.Zombies);
        EXPECT_EQ(level.Controller().GrabAllStageEnemies(level.Zombies()), c.Filled);
        EXPECT_EQ(level.Groups(), c.Groups);
        // The exact count catches an unexpected message too, and stopping here keeps the loop
        // below from indexing past the records.
        ASSERT_EQ(log.Records().size(), c.Log.size());
        for (std::size_t i = 0; i < c.Log.size(); ++i) {
            EXPECT_NE(log.Records()[i].Text.find(c.Log[i]), std::string::npos) << log.Records()[i].Text;
        }
    }
}

// With no stages there is no marker either, so the expected group holds just the two zombies in
// the order given.
TEST_F(LevelDesignControllerTest, GrabAllStageEnemiesAddsStageZeroToALevelWithoutStages) {
    GrabFixture level({}, {4, 8});
    EXPECT_EQ(level.Controller().GrabAllStageEnemies(level.Zombies()), std::vector<std::size_t>{0});
    EXPECT_EQ(level.Groups(), (std::vector<std::vector<int>>{{0, 1}}));
}

}  // namespace
}  // namespace Tarnwick
