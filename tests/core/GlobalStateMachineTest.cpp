// The flow from start-up to the lobby, in process over the shipped boot scene and levels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "combat/CameraMover.h"
#include "combat/LoomCameraShake.h"
#include "core/Game.h"
#include "core/GlobalStateMachine.h"
#include "core/LoadLevelState.h"
#include "core/flow/IGameAnalytics.h"
#include "core/flow/ILevelBoard.h"
#include "core/flow/ILevelCharacter.h"
#include "core/flow/LevelLoadingType.h"
#include "core/flow/LevelStartPieces.h"
#include "data/GameConfigs.h"
#include "engine/content/RuntimeContent.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "framework/log/A.h"
#include "persistence/LevelLoader.h"
#include "persistence/LevelManager.h"
#include "screens/Curtain.h"
#include "support/BootedGameFixture.h"
#include "support/TempDir.h"

namespace Tarnwick {
namespace {

class GlobalStateMachineTest : public zm::test::BootedGameFixture {
protected:
    static std::string LoadedLevel(Game& game) { return game.GetLevelManager()->Loader()->CurrentScene(); }
};

TEST_F(GlobalStateMachineTest, EveryStateIsAConditionThatHoldsOnlyWhileItIsActive) {
    Game& game = Boot();
    ASSERT_NE(game.GetSM(), nullptr);
    for (std::string_view name : GlobalStateMachine::kStateNames) {
        EXPECT_TRUE(engine.Conditions().Knows(name)) << name;
        EXPECT_EQ(engine.Conditions().Holds(name), name == "LoadLevelState") << name;
        EXPECT_NE(game.GetSM()->GetStateNamed(name), nullptr) << name;
    }
    ASSERT_TRUE(RunUntil("LobbyState"));
    EXPECT_FALSE(engine.Conditions().Holds("LoadLevelState"));
    EXPECT_EQ(game.GetSM()->ActiveStateName(), "LobbyState");
}

// After the first level: the next one, past the end of the list a random one, and a restart, which
// takes the level just played even while levels come at random. Each unloads the level first.
TEST_F(GlobalStateMachineTest, LaterLoadsUnloadTheLevelAndChooseByTheLoadingType) {
    struct Case {
        LevelLoadingType type;
        int levelIndex;
        const char* expected;  // null: any level of the list
    };
    const Case cases[] = {{LevelLoadingType::Next, 1, "Level02"},
                          {LevelLoadingType::Next, 10, nullptr},
                          {LevelLoadingType::Restart, 10, nullptr}};
    Game& game = Boot();
    ASSERT_TRUE(RunUntil("LobbyState"));
    for (const Case& c : cases) {
        const std::string before = LoadedLevel(game);
        const int lastLevelID = game.mainSB.lastLevelID;
        log.Clear();
        game.mainSB.levelIndex = c.levelIndex;
        game.GetSM()->Enter<LoadLevelState>(c.type);
        ASSERT_TRUE(RunUntil("LobbyState")) << static_cast<int>(c.type);
        EXPECT_TRUE(log.Contains("Start unloading `" + before + "` scene.")) << static_cast<int>(c.type);
        const std::string loaded = LoadedLevel(game);
        if (c.expected != nullptr) {
            EXPECT_EQ(loaded, c.expected);
        }
        if (c.type == LevelLoadingType::Restart) {
            EXPECT_EQ(game.mainSB.lastLevelID, lastLevelID);
            EXPECT_EQ(loaded, before);
        }
        EXPECT_EQ(engine.Scenes().ActiveScene()->BuildIndex() - 1, game.mainSB.lastLevelID);
    }
}

// A level that cannot be loaded must not leave the player behind the curtain: the problem is
// logged and said on screen, and the game goes on running.
TEST_F(GlobalStateMachineTest, ALevelThatCannotBeLoadedIsShownAndTheGameGoesOn) {
    Game& game = Boot();
    ASSERT_TRUE(RunUntil("LobbyState"));
    LevelsPreset broken;
    broken.levels = {{"Missing", false}};
    game.GetLevelManager()->levelsPreset = engine::RecordRef<LevelsPreset>("broken", &broken);
    game.mainSB.levelIndex = 0;
    Curtain& curtain = *game.GetSM()->StatesData().Curtain;
    curtain.ShowCurtain(true);
    game.GetSM()->Enter<LoadLevelState>(LevelLoadingType::Next);
    const float startedAt = engine.GetTime().TimeSinceStart();
    Frames(120);

    const std::string line = "Level `Missing` could not be loaded: The build list has no scene `Missing`.";
    EXPECT_TRUE(log.Contains(engine::LogSeverity::Error, line));
    EXPECT_EQ(game.GetSM()->LevelProblem(), line);
    EXPECT_FALSE(curtain.IsActive());
    ASSERT_TRUE(game.problemLine);
    EXPECT_TRUE(game.problemLine->GetNode().ActiveInHierarchy());
    EXPECT_EQ(game.problemLine->text, line);
    EXPECT_GT(engine.GetTime().TimeSinceStart(), startedAt + 1.9f);
    EXPECT_EQ(game.GetSM()->ActiveStateName(), "LoadLevelState");
}

class FakeParts : public ILevelCharacter, public ILevelBoard, public IGameAnalytics {
public:
    engine::Node* Spawn(engine::Node& endRunPoint, BetweenStatesData&) override {
        steps.push_back("Spawn");
        character = &endRunPoint.CreateChild("Character");
        character->SetPosition(endRunPoint.Position() + glm::vec3(0.0f, 0.0f, 1.0f));
        return character;
    }
    void TakeShootingPose(BetweenStatesData&) override { steps.push_back("TakeShootingPose"); }
    void PlaceAimTarget(engine::Node&, BetweenStatesData&) override { steps.push_back("PlaceAimTarget"); }
    void RecreateSavedField() override { steps.push_back("RecreateSavedField"); }
    bool IsFirstCellEmpty() const override { return firstCellEmpty; }
    void AddTutorialWeapon() override { steps.push_back("AddTutorialWeapon"); }
    void GameStarted() override { steps.push_back("GameStarted"); }
    void LevelStarted(int displayLevelIndex) override {
        steps.push_back("LevelStarted " + std::to_string(displayLevelIndex));
    }
    void LevelCompleted(int displayLevelIndex) override {
        steps.push_back("LevelCompleted " + std::to_string(displayLevelIndex));
    }
    void LevelFailed(int displayLevelIndex) override {
        steps.push_back("LevelFailed " + std::to_string(displayLevelIndex));
    }

    std::vector<std::string> steps;
    engine::Node* character = nullptr;
    bool firstCellEmpty = true;
};

// The set-up's steps that later parts carry out, in their order: the board is restored first, the
// camera follows the character they make, the lobby comes between the aim target and the shooting pose, and the tutorial's weapon
// is given only on the tutorial level, before the tutorial is passed, onto an empty first cell.
TEST_F(GlobalStateMachineTest, TheSetUpCallsTheLaterPartsInOrder) {
    struct Case {
        int displayLevelIndex;
        bool isPassedTutorial;
        bool firstCellEmpty;
        bool tutorialWeapon;
    };
    Game& game = Boot();
    const int tutorialLevel = game.gameConfigs->LevelOfMergeTutorial;
    ASSERT_TRUE(game.gameConfigs->IsShowTutorial);
    const Case cases[] = {{tutorialLevel, false, true, true},
                          {tutorialLevel, false, false, false},
                          {tutorialLevel, true, true, false},
                          {tutorialLevel + 1, false, true, false}};
    FakeParts parts;
    LevelStartPieces pieces;
    pieces.Character = &parts;
    pieces.Board = &parts;
    pieces.Analytics = &parts;
    game.GetSM()->SetPieces(pieces);
    ASSERT_TRUE(RunUntil("LobbyState"));
    for (const Case& c : cases) {
        if (!parts.steps.empty()) {
            game.mainSB.displayLevelIndex = c.displayLevelIndex;
            game.mainSB.isPassedTutorial = c.isPassedTutorial;
            parts.firstCellEmpty = c.firstCellEmpty;
            parts.steps.clear();
            game.GetSM()->Enter<LoadLevelState>(LevelLoadingType::Restart);
            ASSERT_TRUE(RunUntil("LobbyState"));
        }
        // The board comes back before the character is armed from it.
        std::vector<std::string> expected = {"RecreateSavedField"};
        if (c.tutorialWeapon) {
            expected.push_back("AddTutorialWeapon");
        }
        for (const char* step : {"Spawn", "PlaceAimTarget", "TakeShootingPose"}) {
            expected.push_back(step);
        }
        expected.push_back("LevelStarted " + std::to_string(c.displayLevelIndex));
        EXPECT_EQ(parts.steps, expected) << c.displayLevelIndex << c.isPassedTutorial << c.firstCellEmpty;
        EXPECT_EQ(game.GetSM()->StatesData().CameraMover->GetTarget(), parts.character);
    }
}

}  // namespace
}  // namespace Tarnwick
