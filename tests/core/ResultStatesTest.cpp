// The level's end in a booted game: what the win and the loss save and when their panels come, the
// panels' entry, and their button loading the level behind the curtain.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/EnemyController.h"
#include "core/GlobalStateMachine.h"
#include "core/LosePanel.h"
#include "core/ResultPanel.h"
#include "core/WinPanel.h"
#include "core/flow/BetweenStatesData.h"
#include "data/CoinsController.h"
#include "data/GameConfigs.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "persistence/LevelLoader.h"
#include "persistence/LevelManager.h"
#include "screens/LobbyPanel.h"
#include "screens/UIRootCanvas.h"
#include "support/BootedGameFixture.h"

namespace zm::test {
namespace {

using namespace Tarnwick;

// The third level of the list, shown as level 3, with the tutorial behind.
class ResultStatesTest : public BootedGameFixture {
protected:
    void SetUp() override {
        BootedGameFixture::SetUp();
        storage.SetInt("levelIndex", 2);
        storage.SetInt("displayLevelIndex", 3);
        storage.SetInt("isPassedTutorial", 1);
        storage.SetInt("0CELL_PREF", 1);
        game = &Boot();
        ASSERT_TRUE(RunUntil("LobbyState"));
        sm = game->GetSM();
    }

    template <class TPanel>
    TPanel& Panel() const {
        return game->GetUIRoot()->GetPanel<TPanel>();
    }
    static std::string LevelText(const ResultPanel& panel) {
        return panel.GetNode().Find("Top/LevelPlate/LevelText")->GetComponent<engine::Text>()->text;
    }
    static engine::CanvasGroup& Half(const ResultPanel& panel, const char* name) {
        return *panel.GetNode().Find(name)->GetComponent<engine::CanvasGroup>();
    }
    int Seconds(float seconds) const { return static_cast<int>(seconds / kFrame) + 1; }

    Game* game = nullptr;
    GlobalStateMachine* sm = nullptr;
};

struct EndCase {
    const char* name;
    bool win;
    int savedLevelIndex;
    int savedDisplayLevelIndex;
    int savedLose;
    const char* shownText;
};

class LevelEndTest : public ResultStatesTest, public ::testing::WithParamInterface<EndCase> {};

// The outcome is in storage the moment the state is entered, before any panel, so leaving the game
// during the pause keeps it; the victory shows the level to come, the defeat the level just lost.
TEST_P(LevelEndTest, SavesAtOnceAndShowsItsPanelAfterThePause) {
    const EndCase& end = GetParam();
    ASSERT_EQ(end.win ? sm->WinLevel() : sm->LoseLevel(), "");
    EXPECT_EQ(storage.GetInt("levelIndex"), end.savedLevelIndex);
    EXPECT_EQ(storage.GetInt("displayLevelIndex"), end.savedDisplayLevelIndex);
    EXPECT_EQ(storage.GetInt("isLoseOnLastLevel"), end.savedLose);
    for (const auto& zombie : sm->StatesData().EnemiesOnScene) {
        EXPECT_FALSE(zombie->IsActivated) << "the zombies stop where they are";
    }

    ResultPanel& panel = end.win ? static_cast<ResultPanel&>(Panel<WinPanel>()) : Panel<LosePanel>();
    const GameConfigs& configs = *game->gameConfigs;
    const float pause = end.win ? configs.TimeBeforeWinPanel : configs.TimeBeforeLosePanel;
    Frames(Seconds(pause) - 2);
    EXPECT_FALSE(panel.GetNode().ActiveSelf()) << "not before the pause";
    Frames(Seconds(1.5f));
    ASSERT_TRUE(panel.GetNode().ActiveSelf());
    EXPECT_EQ(LevelText(panel), end.shownText);
    EXPECT_NE(sm->WinLevel(), "") << "a level ends once";
}

INSTANTIATE_TEST_SUITE_P(Ends, LevelEndTest,
                         ::testing::Values(EndCase{"Win", true, 3, 4, 0, "level 4"},
                                           EndCase{"Loss", false, 2, 3, 1, "level 3"}),
                         [](const auto& endCase) { return std::string(endCase.param.name); });

// The halves come from a fifth of the screen above and below, fade in, and take presses only once
// they stand; showing the panel again replays the entry.
TEST_F(ResultStatesTest, TheHalvesSlideInAndTakePressesOnlyAtRest) {
    ASSERT_EQ(sm->WinLevel(), "");
    WinPanel& panel = Panel<WinPanel>();
    Frames(Seconds(2.0f));
    ASSERT_TRUE(panel.GetNode().ActiveSelf());
    engine::CanvasGroup& top = Half(panel, "Top");
    engine::CanvasGroup& bottom = Half(panel, "Bottom");
    const glm::vec3 topRest = top.GetNode().LocalPosition();
    const glm::vec3 bottomRest = bottom.GetNode().LocalPosition();

    for (int shown = 0; shown < 2; ++shown) {
        panel.Enable();
        Frames(1);
        EXPECT_FALSE(top.interactable);
        EXPECT_FALSE(bottom.interactable);
        EXPECT_LT(top.alpha, 0.3f);
        EXPECT_GT(top.GetNode().LocalPosition().y, topRest.y + 100.0f);
        EXPECT_LT(bottom.GetNode().LocalPosition().y, bottomRest.y - 100.0f);
        Frames(Seconds(0.4f));
        EXPECT_FALSE(bottom.interactable) << "still moving";
        Frames(Seconds(0.2f));
        EXPECT_TRUE(top.interactable);
        EXPECT_TRUE(bottom.interactable);
        EXPECT_FLOAT_EQ(top.alpha, 1.0f);
        EXPECT_EQ(top.GetNode().LocalPosition(), topRest);
        EXPECT_EQ(bottom.GetNode().LocalPosition(), bottomRest);
    }
}

// A second press during the curtain's fade starts the fade again; only the last fade's callback
// runs, so the level is loaded once.
TEST_F(ResultStatesTest, TwoPressesOnTheButtonLoadTheLevelOnce) {
    ASSERT_EQ(sm->LoseLevel(), "");
    ASSERT_TRUE(RunUntil("LoseState"));
    Frames(Seconds(4.0f));
    LosePanel& panel = Panel<LosePanel>();
    ASSERT_TRUE(panel.GetNode().ActiveSelf());
    const std::size_t loadsBefore = game->GetLevelManager()->Loader()->scenesHistory.size();

    panel.RestartButtonPressed();
    Frames(Seconds(0.5f));
    panel.RestartButtonPressed();
    ASSERT_TRUE(RunUntil("LobbyState"));
    Frames(Seconds(2.0f));
    EXPECT_EQ(game->GetLevelManager()->Loader()->scenesHistory.size(), loadsBefore + 1);
    EXPECT_EQ(game->GetLevelManager()->Loader()->scenesHistory.back(), "Level03") << "the same level again";
    EXPECT_FALSE(panel.GetNode().ActiveSelf()) << "the lobby replaced it";
}

struct AdviceCase {
    const char* name;
    std::vector<int> cells;  // weapon type numbers from cell 0
    int coins;
    const char* line;
};

class LoseAdviceTest : public BootedGameFixture, public ::testing::WithParamInterface<AdviceCase> {};

// The defeat's advice is one the board that follows lets the player take.
TEST_P(LoseAdviceTest, TheDefeatSaysWhatTheBoardAllows) {
    const AdviceCase& advice = GetParam();
    storage.SetInt("levelIndex", 2);
    storage.SetInt("displayLevelIndex", 3);
    storage.SetInt("isPassedTutorial", 1);
    storage.SetInt("boughtWeapons", 1);  // the next weapon costs 10
    storage.SetInt("coins", advice.coins);
    for (std::size_t cell = 0; cell < advice.cells.size(); ++cell) {
        storage.SetInt(std::to_string(cell) + "CELL_PREF", advice.cells[cell]);
    }
    Game& game = Boot();
    ASSERT_TRUE(RunUntil("LobbyState"));
    ASSERT_EQ(game.GetSM()->LoseLevel(), "");
    Frames(static_cast<int>((game.gameConfigs->TimeBeforeLosePanel + 1.5f) / kFrame));
    const LosePanel& panel = game.GetUIRoot()->GetPanel<LosePanel>();
    ASSERT_TRUE(panel.GetNode().ActiveSelf());
    for (const char* layer : {"Top/Message/Shadow", "Top/Message/Text"}) {
        EXPECT_EQ(panel.GetNode().Find(layer)->GetComponent<engine::Text>()->text, advice.line) << layer;
    }
}

constexpr const char* kMerge = "The horde got through.\nMerge stronger guns and retry!";
constexpr const char* kBuy = "The horde got through.\nBuy guns, merge them and retry!";
constexpr const char* kEarn = "Too few coins for a new gun.\nFight again to earn more!";
INSTANTIATE_TEST_SUITE_P(Boards, LoseAdviceTest,
                         ::testing::Values(AdviceCase{"APair", {4, 7, 4}, 0, kMerge},
                                           AdviceCase{"CoinsForAGun", {7}, 10, kBuy},
                                           AdviceCase{"TooFewCoins", {7}, 9, kEarn},
                                           AdviceCase{"TwoOfTheLastType", {14, 14}, 0, kEarn}),
                         [](const auto& board) { return std::string(board.param.name); });

// The victory counts up what the zombies of this level dropped and the character collected, not the
// balance; the next level's lobby starts the count again.
TEST_F(ResultStatesTest, TheVictoryCountsUpTheLevelsCoins) {
    CoinsController& coins = *sm->StatesData().CoinsController;
    coins.SpawnInworldCoins(glm::vec3(0.0f), 37);
    bool collected = false;
    coins.GrabAllCoins([&] { collected = true; });
    Frames(Seconds(3.0f));
    ASSERT_TRUE(collected);
    EXPECT_EQ(coins.LevelCollected(), 37);

    ASSERT_EQ(sm->WinLevel(), "");
    WinPanel& panel = Panel<WinPanel>();
    const auto shown = [&] {
        return panel.GetNode().Find("Top/CoinsPlate/LevelCoins")->GetComponent<engine::Text>()->text;
    };
    Frames(Seconds(game->gameConfigs->TimeBeforeWinPanel) + 1);
    ASSERT_TRUE(panel.GetNode().ActiveSelf());
    EXPECT_EQ(shown(), "+0");
    Frames(Seconds(WinPanel::kCountDelay + WinPanel::kCountDuration * 0.5f));
    const int halfway = std::stoi(shown().substr(1));
    EXPECT_GT(halfway, 5);
    EXPECT_LT(halfway, 32);
    Frames(Seconds(WinPanel::kCountDuration));
    EXPECT_EQ(shown(), "+37");

    panel.RestartButtonPressed();
    ASSERT_TRUE(RunUntil("LobbyState"));
    EXPECT_EQ(coins.LevelCollected(), 0);
    EXPECT_EQ(Panel<LobbyPanel>().GetNode().Find("MoneyBar/Amount")->GetComponent<engine::Text>()->text, "37")
        << "the lobby shows the balance";
}

}  // namespace
}  // namespace zm::test
