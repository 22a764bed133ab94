// The merge board played through the real program: taps and drags on the shipped merge screen, read
// back through the state dump and the save file.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "engine/storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace zm::test {
namespace {

namespace fs = std::filesystem;

constexpr int kCells = 12;
constexpr int kEmpty = -1;
// Weapon type numbers.
constexpr int kGlock = 0, kDEagle = 1, kMP5 = 4, kUZI = 5, kP90 = 6, kAK12 = 7, kM200 = 14;

// One run of the game on a save of our making, with a script that opens the merge board on the
// saved level and then plays `moves`. Dumps are named by the script (`dump NAME`).
class MergeBoardRun {
public:
    explicit MergeBoardRun(const std::map<std::string, int>& save) {
        fs::create_directories(Data());
        engine::KeyValueStore store;
        EXPECT_TRUE(store.Open(Data() / "save.db").ok);
        for (const auto& [key, value] : save) {
            store.SetInt(key, value);
        }
        EXPECT_TRUE(store.Flush().ok);
    }

    GameRun Play(const std::string& moves) {
        const std::string prelude =
            "until LevelLoaded\nwait 1\ntap StartButton\nuntil MergeState 5\n"
            // The screen slides in for half a second; its buttons wait for it.
            "wait 0.7\n";
        std::string script = prelude;
        for (std::size_t at = 0; at < moves.size();) {
            std::size_t end = moves.find('\n', at);
            std::string line = moves.substr(at, end - at);
            if (line.rfind("dump ", 0) == 0) {
                line = "dump " + (_dir.Path() / (line.substr(5) + ".json")).string();
            }
            script += line + "\n";
            at = end == std::string::npos ? moves.size() : end + 1;
        }
        WriteText(_dir.Path() / "script.txt", script);
        return RunGame({"--headless", "--data-dir", Data().string(), "--script",
                        (_dir.Path() / "script.txt").string()});
    }

    nlohmann::json Board(const std::string& dump) const { return ReadJson(_dir.Path() / (dump + ".json"))["board"]; }
    nlohmann::json Dump(const std::string& dump) const { return ReadJson(_dir.Path() / (dump + ".json")); }
    std::vector<int> Cells(const std::string& dump) const { return Board(dump)["cells"].get<std::vector<int>>(); }

    // What save.db holds once the program has stopped.
    std::map<std::string, int> Saved() const {
        engine::KeyValueStore store;
        EXPECT_TRUE(store.Open(Data() / "save.db").ok);
        std::map<std::string, int> saved;
        for (int i = 0; i < kCells; ++i) {
            const std::string key = std::to_string(i) + "CELL_PREF";
            saved[key] = store.HasKey(key) ? store.GetInt(key) : -99;
        }
        for (const char* key : {"coins", "boughtWeapons", "isPassedTutorial"}) {
            saved[key] = store.GetInt(key, -99);
        }
        return saved;
    }
    std::vector<int> SavedCells() const {
        const auto saved = Saved();
        std::vector<int> cells;
        for (int i = 0; i < kCells; ++i) {
            cells.push_back(saved.at(std::to_string(i) + "CELL_PREF"));
        }
        return cells;
    }

private:
    fs::path Data() const { return _dir.Path() / "data"; }
    TempDir _dir;
};

std::map<std::string, int> BoardSave(const std::vector<int>& cells, int coins = 0, int bought = 1) {
    std::map<std::string, int> save{{"isPassedTutorial", 1}, {"coins", coins}, {"boughtWeapons", bought}};
    for (int i = 0; i < kCells; ++i) {
        save[std::to_string(i) + "CELL_PREF"] = i < static_cast<int>(cells.size()) ? cells[i] : kEmpty;
    }
    return save;
}

std::vector<int> Row(std::vector<int> first) {
    first.resize(kCells, kEmpty);
    return first;
}

TEST(MergeBoardRunTest, AFreshSaveTeachesBuyingAndMergingAndThenRemembersIt) {
    MergeBoardRun game({});
    GameRun run = game.Play(
        "dump open\n"
        // Before the purchase the Glock cannot be dragged: a release on another cell or the bin
        // changes nothing.
        "drag Cell0 Cell3\nwait 0.5\ndump stuck\n"
        "drag Cell0 DestroyButton\nwait 0.5\ndump stuckBin\n"
        "tap BuyButton\nwait 0.5\ndump bought\n"
        "drag Cell1 Cell0 0.4\nwait 1.5\ndump merged\n"
        "tap CloseButton0\nwait 0.7\ndump closed\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const nlohmann::json open = game.Board("open");
    EXPECT_EQ(game.Cells("open"), Row({kGlock}));
    EXPECT_TRUE(open["tutorial"]);
    EXPECT_FALSE(open["canDrag"]);
    EXPECT_FALSE(open["playButton"]);
    EXPECT_EQ(open["price"], 0);
    EXPECT_EQ(game.Cells("stuck"), Row({kGlock}));
    EXPECT_EQ(game.Cells("stuckBin"), Row({kGlock}));
    EXPECT_EQ(game.Dump("stuck")["save"]["boughtWeapons"], 0);

    const nlohmann::json bought = game.Board("bought");
    EXPECT_EQ(game.Cells("bought"), Row({kGlock, kGlock}));
    EXPECT_TRUE(bought["canDrag"]);
    EXPECT_TRUE(bought["tutorial"]);
    EXPECT_EQ(bought["price"], 10);
    EXPECT_EQ(game.Dump("bought")["save"]["boughtWeapons"], 1);

    const nlohmann::json merged = game.Board("merged");
    EXPECT_EQ(game.Cells("merged"), Row({kDEagle}));
    EXPECT_FALSE(merged["tutorial"]);
    EXPECT_TRUE(merged["playButton"]);
    EXPECT_EQ(merged["best"], kDEagle);
    ASSERT_TRUE(merged["popup"].is_object()) << "the first DEagle is a new best weapon";
    EXPECT_EQ(merged["popup"]["name"], "DEagle");
    EXPECT_EQ(merged["popup"]["pellets"], 1);
    EXPECT_TRUE(game.Dump("merged")["save"]["isPassedTutorial"]);
    EXPECT_FALSE(game.Board("closed")["popup"]);

    EXPECT_EQ(game.SavedCells(), Row({kDEagle}));
    EXPECT_EQ(game.Saved().at("isPassedTutorial"), 1);
    EXPECT_EQ(game.Saved().at("boughtWeapons"), 1);
}

TEST(MergeBoardRunTest, APurchaseNeedsTheCoinsAndAFreeCell) {
    // The second purchase costs 10.
    MergeBoardRun game(BoardSave({kEmpty, kAK12}, 9));
    GameRun run = game.Play(
        "tap BuyButton\nwait 0.3\ndump short\n"
        "key 1\nframes 2\ndump rich\n"
        "tap BuyButton\nwait 0.4\ndump bought\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(game.Cells("short"), Row({kEmpty, kAK12}));
    EXPECT_EQ(game.Dump("short")["save"]["coins"], 9);
    EXPECT_EQ(game.Dump("short")["save"]["boughtWeapons"], 1);

    const int rich = game.Dump("rich")["coins"]["balance"];
    EXPECT_GE(rich, 9 + 50);
    EXPECT_LE(rich, 9 + 99);
    EXPECT_EQ(game.Cells("bought"), Row({kGlock, kAK12}));
    EXPECT_EQ(game.Dump("bought")["coins"]["balance"], rich - 10);
    EXPECT_EQ(game.Board("bought")["price"], 25);
    EXPECT_EQ(game.Board("bought")["best"], kAK12);
    EXPECT_EQ(game.SavedCells(), Row({kGlock, kAK12}));
    EXPECT_EQ(game.Saved().at("boughtWeapons"), 2);

    EXPECT_FALSE(game.Board("bought")["full"]);

    MergeBoardRun full(BoardSave(std::vector<int>(kCells, kGlock), 500));
    ASSERT_EQ(full.Play("tap BuyButton\nwait 0.3\ndump full\n"
                        "drag Cell0 Cell1\nwait 0.6\ndump merged\n").exitCode, 0);
    EXPECT_TRUE(full.Board("full")["full"]);
    EXPECT_EQ(full.Dump("full")["save"]["coins"], 500);
    EXPECT_EQ(full.Dump("full")["save"]["boughtWeapons"], 1);
    EXPECT_FALSE(full.Board("merged")["full"]) << "a merge frees a cell";
}

TEST(MergeBoardRunTest, MergesRevealANewBestOncePerVisitAndNeverPastTheLastType) {
    MergeBoardRun game(BoardSave({kMP5, kMP5, kMP5, kMP5, kP90, kP90, kM200, kM200}));
    GameRun run = game.Play(
        "drag Cell1 Cell0\nwait 1.2\ndump first\n"
        "drag Cell3 Cell2\nwait 1.2\ndump second\n"
        "drag Cell5 Cell4\nwait 1.2\ndump p90\n"
        "drag Cell7 Cell6\nwait 0.6\ndump last\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The board was restored silently: M200 is the best weapon from the start.
    EXPECT_EQ(game.Board("first")["best"], kM200);
    EXPECT_EQ(game.Cells("first"), Row({kUZI, kEmpty, kMP5, kMP5, kP90, kP90, kM200, kM200}));
    EXPECT_FALSE(game.Board("first")["popup"]) << "an UZI is no new best while an M200 is on the board";
    EXPECT_EQ(game.Cells("p90"), Row({kUZI, kEmpty, kUZI, kEmpty, kAK12, kEmpty, kM200, kM200}));
    // Two icons of the last type trade places instead.
    EXPECT_EQ(game.Cells("last"), Row({kUZI, kEmpty, kUZI, kEmpty, kAK12, kEmpty, kM200, kM200}));
    EXPECT_EQ(game.SavedCells(), Row({kUZI, kEmpty, kUZI, kEmpty, kAK12, kEmpty, kM200, kM200}));

    MergeBoardRun reveal(BoardSave({kMP5, kMP5, kMP5, kMP5}));
    run = reveal.Play(
        // The popup takes a second to open, during which its own blocker swallows taps.
        "drag Cell1 Cell0\nwait 1.5\ndump first\n"
        "tap CloseButton0\nwait 0.7\ndump closed\n"
        "drag Cell3 Cell2\nwait 1.2\ndump second\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(reveal.Board("first")["popup"]["name"], "UZI");
    EXPECT_EQ(reveal.Board("first")["best"], kUZI);
    EXPECT_FALSE(reveal.Board("closed")["popup"]);
    EXPECT_EQ(reveal.Cells("second"), Row({kUZI, kEmpty, kUZI}));
    EXPECT_FALSE(reveal.Board("second")["popup"]) << "one reveal per type and visit";
}

TEST(MergeBoardRunTest, MovesSwapsReturnsAndTheBinKeepTheBestWeapon) {
    // The bin sits below cell 10.
    std::vector<int> cells = Row({kGlock, kDEagle});
    cells[9] = kAK12;
    cells[10] = kP90;
    MergeBoardRun game(BoardSave(cells));
    GameRun run = game.Play(
        "drag Cell0 Cell3\nwait 0.5\ndump moved\n"
        "drag Cell1 Cell3\nwait 0.5\ndump swapped\n"
        "drag Cell10 Cell10\nwait 0.5\ndump home\n"
        "drag Cell9 DestroyButton\nwait 0.5\ndump refused\n"
        "drag Cell10 DestroyButton\nwait 0.5\ndump destroyed\n"
        // From cell 1 across cell 2 and off the board: the drop acts on cell 2, the last one entered.
        "down 270 575\nframes 2\nmove 332 575\nframes 2\nmove 395 575\nframes 2\nmove 395 700\nframes 2\n"
        "up 395 700\nwait 0.5\ndump across\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto expect = [&](const char* dump, std::vector<std::pair<int, int>> filled) {
        std::vector<int> expected(kCells, kEmpty);
        for (auto [cell, type] : filled) {
            expected[cell] = type;
        }
        EXPECT_EQ(game.Cells(dump), expected) << dump;
    };
    expect("moved", {{1, kDEagle}, {3, kGlock}, {9, kAK12}, {10, kP90}});
    expect("swapped", {{1, kGlock}, {3, kDEagle}, {9, kAK12}, {10, kP90}});
    expect("home", {{1, kGlock}, {3, kDEagle}, {9, kAK12}, {10, kP90}});
    expect("refused", {{1, kGlock}, {3, kDEagle}, {9, kAK12}, {10, kP90}});
    expect("destroyed", {{1, kGlock}, {3, kDEagle}, {9, kAK12}});
    expect("across", {{2, kGlock}, {3, kDEagle}, {9, kAK12}});
    EXPECT_EQ(game.SavedCells(), game.Cells("across"));
}

// The bin under the board takes a Glock dragged straight to it from any cell, whatever cells the
// finger crosses on the way, and keeps refusing the best weapon.
TEST(MergeBoardRunTest, TheBinTakesAGlockFromEveryCellAndRefusesTheBest) {
    for (int glock = 0; glock < kCells; ++glock) {
        const int best = (glock + 5) % kCells;
        std::vector<int> cells(kCells, kEmpty);
        cells[glock] = kGlock;
        cells[best] = kAK12;
        MergeBoardRun game(BoardSave(cells));
        const std::string from = "Cell" + std::to_string(glock);
        const std::string bestCell = "Cell" + std::to_string(best);
        GameRun run = game.Play("drag " + from + " DestroyButton\nwait 0.5\ndump binned\n" + "drag " + bestCell +
                                " DestroyButton\nwait 0.5\ndump refused\n");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        std::vector<int> expected(kCells, kEmpty);
        expected[best] = kAK12;
        EXPECT_EQ(game.Cells("binned"), expected) << from;
        EXPECT_EQ(game.Cells("refused"), expected) << bestCell;
        EXPECT_EQ(game.SavedCells(), expected) << from;
    }
}

// The bin lights while an icon is held over it, and only then; a release between cells still acts
// on the last cell entered.
TEST(MergeBoardRunTest, TheBinLightsUnderADraggedIcon) {
    MergeBoardRun game(BoardSave(Row({kGlock, kAK12})));
    GameRun run = game.Play(
        // Cell 0 (145, 575 on the 540 x 960 screen) down across cells 3 and 6 to the bin (270, 70).
        "down 145 575\nframes 2\nmove 145 450\nframes 2\nmove 145 325\nframes 2\nmove 270 70\nframes 3\n"
        "dump over\nmove 20 200\nframes 3\ndump off\nup 20 200\nwait 0.5\ndump dropped\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(game.Board("over")["binHover"]);
    EXPECT_FALSE(game.Board("off")["binHover"]);
    EXPECT_FALSE(game.Board("dropped")["binHover"]);
    std::vector<int> expected = Row({kEmpty, kAK12});
    expected[6] = kGlock;
    EXPECT_EQ(game.Cells("dropped"), expected) << "released off the board, after cell 6";
}

// Saves left halfway through the tutorial (by a stop between its save points, or by an older build)
// go on from the step their board shows, and the tutorial always ends at the play button.
TEST(MergeBoardRunTest, TheTutorialGoesOnFromTheStepTheSavedBoardShows) {
    struct Case {
        const char* name;
        std::vector<int> cells;
        int coins;
        int bought;
        bool canDragAtOpen;
        const char* moves;
        int boughtAfter;
    };
    const char* merge = "drag Cell1 Cell0 0.4\nwait 1.5\ntap CloseButton0\nwait 0.7\n";
    const std::string buyThenMerge = std::string("tap BuyButton\nwait 0.5\ndump bought\n") + merge;
    const Case cases[] = {
        // The purchase was made and the game closed before the merge: no coins for another.
        {"two Glocks, no coins", Row({kGlock, kGlock}), 0, 1, true, merge, 1},
        // An older build lost the purchase's Glock but counted it: the purchase is a gift.
        {"one Glock, bought, no coins", Row({kGlock}), 0, 1, false, buyThenMerge.c_str(), 1},
        {"one Glock, bought, some coins", Row({kGlock}), 9, 1, false, buyThenMerge.c_str(), 1},
        // A fresh player: the first weapon's price is 0.
        {"one Glock, fresh", Row({kGlock}), 0, 0, false, buyThenMerge.c_str(), 1},
        // The merge was saved, the passed tutorial was not.
        {"a DEagle", Row({kDEagle}), 0, 1, true, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<std::string, int> save = BoardSave(c.cells, c.coins, c.bought);
        save["isPassedTutorial"] = 0;
        MergeBoardRun game(save);
        GameRun run = game.Play(std::string("dump open\n") + c.moves + "dump done\ntap PlayButton\nuntil ShootState 5\n");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const nlohmann::json open = game.Board("open");
        EXPECT_EQ(open["canDrag"], c.canDragAtOpen);
        if (!c.canDragAtOpen) {
            EXPECT_EQ(open["price"], 0) << "the tutorial's purchase never waits for coins";
            EXPECT_EQ(game.Cells("bought"), Row({kGlock, kGlock}));
            EXPECT_EQ(game.Dump("bought")["save"]["coins"], c.coins);
        }
        const nlohmann::json done = game.Board("done");
        EXPECT_FALSE(done["tutorial"]);
        EXPECT_TRUE(done["playButton"]);
        EXPECT_EQ(game.Cells("done"), Row({kDEagle}));
        const auto saved = game.Saved();
        EXPECT_EQ(saved.at("isPassedTutorial"), 1);
        EXPECT_EQ(saved.at("boughtWeapons"), c.boughtAfter);
        EXPECT_EQ(saved.at("coins"), c.coins);
    }
}

// FIGHT! pressed while a merge still runs: the merge completes during the fight, and its new best
// weapon is revealed when the board opens next (here the board before the retry).
TEST(MergeBoardRunTest, AMergeEndingInTheFightIsRevealedAtTheNextBoard) {
    MergeBoardRun game(BoardSave({kMP5, kMP5}));
    GameRun run = game.Play(
        "drag Cell1 Cell0\ntap PlayButton\nuntil ShootState 5\nwait 0.5\ndump fight\n"
        "lose-level\nuntil LoseState 5\nwait 5\ntap RestartButton\nuntil LobbyState 15\nwait 1.2\n"
        "tap StartButton\nuntil MergeState 5\nwait 1.2\ndump again\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(game.Board("fight")["best"], kUZI);
    EXPECT_EQ(game.Dump("fight")["player"]["weapon"], kUZI);
    EXPECT_EQ(game.Board("fight")["popup"], false);
    EXPECT_EQ(game.Board("again")["popup"]["name"], "UZI");
    EXPECT_EQ(game.SavedCells(), Row({kUZI}));
}

}  // namespace
}  // namespace zm::test
