// The whole loop through the real program: levels won and lost, the result screens' buttons, the
// next level and the retry, each checked in the save file and in what the analytics layer wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "support/FightScript.h"
#include "support/GameRun.h"
#include "engine/storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace zm::test {
namespace {

namespace fs = std::filesystem;

// The victory panel comes TimeBeforeWinPanel (0.8 s in the shipped tuning) after the win and slides
// in for about 0.5 s.
constexpr const char* kWinPanelShown = "until WinState 30\nwait 1.6\n";
// The defeat panel comes after the coins have flown in (about a second) and TimeBeforeLosePanel (2 s).
constexpr const char* kLosePanelShown = "until LoseState 90\nwait 5\n";
// The result screen's button covers the screen; the next lobby shows once the curtain has faded.
constexpr const char* kToNextLobby = "until LobbyState 15\nwait 1.2\n";
// Every level opens with the merge board; its play button leads to the fight.
constexpr const char* kStartThroughTheBoard = "tap StartButton\nuntil MergeState 5\nwait 1\ntap PlayButton\n";

class LevelLoopTest : public ::testing::Test {
protected:
    std::string Dump(const std::string& name) const {
        return fmt::format("dump {}\n", (dir.Path() / (name + ".json")).string());
    }
    nlohmann::json Dumped(const std::string& name) const { return ReadJson(dir.Path() / (name + ".json")); }

    void Play(const std::string& script) {
        WriteText(dir.Path() / "script.txt", script);
        run = RunGame({"--headless", "--data-dir", (dir.Path() / "data").string(), "--script",
                       (dir.Path() / "script.txt").string()});
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }

    int Saved(const std::string& key) const {
        engine::KeyValueStore save;
        EXPECT_TRUE(save.Open(dir.Path() / "data" / "save.db").ok);
        return save.GetInt(key);
    }

    std::vector<nlohmann::json> AnalyticsLines() const {
        std::vector<nlohmann::json> lines;
        const std::string text = ReadText(dir.Path() / "data" / "analytics.jsonl");
        for (size_t start = 0, end; start < text.size(); start = end + 1) {
            end = text.find('\n', start);
            lines.push_back(nlohmann::json::parse(text.substr(start, end - start)));
        }
        return lines;
    }

    TempDir dir;
    GameRun run;
};

nlohmann::json Started(int level) {
    return {{"op", "game_started"}, {"level", std::to_string(level)}};
}
nlohmann::json Finished(int level, bool completed) {
    return {{"op", "game_finished"}, {"completed", completed}, {"score", 0}, {"level", std::to_string(level)}};
}

// A fresh save wins level 1 by fighting it, loses level 2 by letting the zombies through, and wins
// it on the retry, which opens the merge board before the fight.
TEST_F(LevelLoopTest, AWinALossAndARetryThroughTheMergeBoard) {
    std::string script = FightScript::FirstLevel(50) + kWinPanelShown + Dump("won1");
    script += std::string("tap NextLevelButton\n") + kToNextLobby + Dump("lobby2");
    script += std::string(kStartThroughTheBoard) + "until ShootState 5\n" + kLosePanelShown + Dump("lost2");
    script += std::string("tap RestartButton\n") + kToNextLobby + Dump("lobby2again");
    script += "tap StartButton\nuntil MergeState 5\nwait 1\n" + Dump("retry2");
    script += "tap PlayButton\nuntil ShootState 5\nwin-level\n" + std::string(kWinPanelShown) + Dump("won2");
    Play(script);

    const nlohmann::json won1 = Dumped("won1");
    EXPECT_EQ(won1["panels"]["WinPanel"], true);
    EXPECT_EQ(won1["save"]["levelIndex"], 1);
    EXPECT_EQ(won1["save"]["displayLevelIndex"], 2);
    EXPECT_EQ(won1["save"]["isLoseOnLastLevel"], false);
    const int coinsAfterLevel1 = won1["save"]["coins"];
    EXPECT_GT(coinsAfterLevel1, 0);

    const nlohmann::json lobby2 = Dumped("lobby2");
    EXPECT_EQ(lobby2["level"]["scene"], "Level02");
    EXPECT_EQ(lobby2["panels"]["LobbyPanel"], true);
    EXPECT_EQ(lobby2["level"]["firstStageHasMerge"], true);

    const nlohmann::json lost2 = Dumped("lost2");
    EXPECT_EQ(lost2["panels"]["LosePanel"], true);
    EXPECT_TRUE(lost2["player"]["dead"].get<bool>());
    EXPECT_EQ(lost2["save"]["levelIndex"], 1);
    EXPECT_EQ(lost2["save"]["displayLevelIndex"], 2);
    EXPECT_EQ(lost2["save"]["isLoseOnLastLevel"], true);

    // The same level again, and the loss opens the board before the first fight.
    EXPECT_EQ(Dumped("lobby2again")["level"]["scene"], "Level02");
    EXPECT_EQ(Dumped("retry2")["state"], "MergeState");

    const nlohmann::json won2 = Dumped("won2");
    EXPECT_EQ(won2["panels"]["WinPanel"], true);
    EXPECT_EQ(Saved("levelIndex"), 2);
    EXPECT_EQ(Saved("displayLevelIndex"), 3);
    EXPECT_EQ(Saved("isLoseOnLastLevel"), 0);
    EXPECT_GE(Saved("coins"), coinsAfterLevel1);
    EXPECT_EQ(Saved("0CELL_PREF"), won1["board"]["cells"][0]) << "the board survives the loop";

    EXPECT_EQ(AnalyticsLines(), (std::vector<nlohmann::json>{Started(1), Finished(1, true), Started(2),
                                                             Finished(2, false), Started(2), Finished(2, true)}));
}

// Three wins in a row from a fresh save: each victory's button loads the next level of the list,
// whose lobby shows its number. The first level is fought; the others are ended by the developer
// command that does what their last stage's clear does.
TEST_F(LevelLoopTest, ThreeWinsInARowLoadTheLevelsInTheirOrder) {
    std::string script = FightScript::FirstLevel(50) + kWinPanelShown;
    for (int level = 2; level <= 3; ++level) {
        script += std::string("tap NextLevelButton\n") + kToNextLobby + Dump(fmt::format("lobby{}", level));
        script += std::string(kStartThroughTheBoard) + "until ShootState 5\nwait 1\nwin-level\n" + kWinPanelShown;
    }
    script += "tap NextLevelButton\n" + std::string(kToNextLobby) + Dump("lobby4");
    Play(script);

    for (int level = 2; level <= 4; ++level) {
        const nlohmann::json lobby = Dumped(fmt::format("lobby{}", level));
        EXPECT_EQ(lobby["level"]["scene"], fmt::format("Level{:02}", level));
        EXPECT_EQ(lobby["save"]["displayLevelIndex"], level);
        EXPECT_EQ(lobby["save"]["levelIndex"], level - 1);
    }
    EXPECT_EQ(Saved("displayLevelIndex"), 4);
    EXPECT_EQ(AnalyticsLines(), (std::vector<nlohmann::json>{Started(1), Finished(1, true), Started(2),
                                                             Finished(2, true), Started(3), Finished(3, true),
                                                             Started(4)}));
}

}  // namespace
}  // namespace zm::test
