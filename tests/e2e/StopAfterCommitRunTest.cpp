// The program stopped dead right after each of its commits to save.db, on a short session that buys,
// merges, moves, destroys, fights a stage, wins and loses: every file it leaves is whole, is one the
// uninterrupted session wrote, holds no more value than was paid for, and the player goes on from it
// to a fight.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "support/GameRun.h"
#include "engine/storage/KeyValueStore.h"
#include "support/FightScript.h"
#include "support/TempDir.h"

namespace zm::test {
namespace {

namespace fs = std::filesystem;
using Prefs = std::map<std::string, long long>;

constexpr int kStoppedAfterCommit = 5;
constexpr int kStartCoins = 100;
constexpr int kCellCount = 12;

// From a fresh save with coins for two purchases beyond the tutorial's: every save point of the game
// once (the first launch, the tutorial's weapon, purchases, the tutorial's merge, two moves, a
// destroy, a stage's coins, a win, a loss).
std::string Session() {
    std::string script =
        "until LobbyState\nwait 1.2\ntap StartButton\nuntil MergeState\nwait 1\n"
        "tap BuyButton\nwait 0.5\ndrag Cell1 Cell0 0.4\nwait 1.5\ntap CloseButton0\nwait 0.7\n"
        "tap BuyButton\nwait 0.5\ntap BuyButton\nwait 0.5\n"
        "drag Cell1 Cell3\nwait 0.5\ndrag Cell2 Cell10\nwait 0.5\ndrag Cell10 DestroyButton\nwait 0.5\n"
        "tap PlayButton\nuntil ShootState\nwait 0.5\n";
    script += FightScript::Sweep(0) + FightScript::Sweep(1);
    script +=
        "until ShootState 30\nwait 0.3\nwin-level\nuntil WinState\nwait 3\ntap NextLevelButton\n"
        "until LobbyState 30\nwait 1.2\nlose-level\nuntil LoseState\nwait 3\n";
    return script;
}

Prefs ReadPrefs(const fs::path& save, std::string* integrity = nullptr) {
    Prefs rows;
    sqlite3* database = nullptr;
    EXPECT_EQ(sqlite3_open_v2(save.c_str(), &database, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    if (integrity != nullptr &&
        sqlite3_prepare_v2(database, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        *integrity = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    if (sqlite3_prepare_v2(database, "SELECT key, value FROM prefs", -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            rows[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] =
                sqlite3_column_int64(statement, 1);
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return rows;
}

long long Get(const Prefs& prefs, const std::string& key, long long fallback = 0) {
    const auto found = prefs.find(key);
    return found == prefs.end() ? fallback : found->second;
}

// What the purchases so far cost, from the shipped price table.
long long PricesPaid(long long bought) {
    static const std::vector<double> costs = [] {
        std::ifstream file(fs::path(ZM_SOURCE_DIR) / "content/configs/UpgradesController.json");
        const nlohmann::json upgrades = nlohmann::json::parse(file, nullptr, true, true);
        return upgrades["PlayerDatas"]["WeaponCost"].get<std::vector<double>>();
    }();
    long long paid = 0;
    for (long long i = 0; i < bought && i < static_cast<long long>(costs.size()); ++i) {
        paid += static_cast<long long>(costs[static_cast<std::size_t>(i)]);
    }
    return paid;
}

// In Glock_17s: a merged weapon of type t took 2^t of them.
long long BoardValue(const Prefs& prefs) {
    long long value = 0;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const long long type = Get(prefs, fmt::format("{}CELL_PREF", cell), -1);
        value += type >= 0 ? (1LL << type) : 0;
    }
    return value;
}

// The value a player holds: coins, and what the coins went into.
long long Wealth(const Prefs& prefs) {
    return Get(prefs, "coins") + PricesPaid(Get(prefs, "boughtWeapons"));
}

// The file after every commit of the uninterrupted session, rebuilt from its log ("[SavePoint] ►
// Saved the purchase: 1CELL_PREF 0, boughtWeapons 2, coins 90"): the first entry is the file before.
std::vector<Prefs> StatesFromLog(const fs::path& log, Prefs state) {
    std::vector<Prefs> states = {state};
    std::ifstream file(log);
    for (std::string line; std::getline(file, line);) {
        const std::size_t saved = line.find("[SavePoint]");
        const std::size_t colon = line.find(": ", saved);
        if (saved == std::string::npos || colon == std::string::npos) {
            continue;
        }
        std::istringstream changes(line.substr(colon + 2));
        for (std::string change; std::getline(changes >> std::ws, change, ',');) {
            const std::size_t space = change.find(' ');
            const std::string key = change.substr(0, space);
            const std::string value = change.substr(space + 1);
            if (value == "deleted") {
                state.erase(key);
            } else {
                state[key] = std::stoll(value);
            }
        }
        states.push_back(state);
    }
    return states;
}

class StopAfterCommitRunTest : public ::testing::Test {
protected:
    void SetUp() override { WriteText(_dir.Path() / "session.txt", Session()); }

    // A data folder holding the session's starting save: a new player with some coins.
    fs::path FreshData(const std::string& name) const {
        const fs::path data = _dir.Path() / name;
        fs::create_directories(data);
        engine::KeyValueStore store;
        EXPECT_TRUE(store.Open(data / "save.db").ok);
        store.SetInt("coins", kStartCoins);
        EXPECT_TRUE(store.Close().ok);
        return data;
    }

    GameRun Play(const fs::path& data, const std::string& script, std::vector<std::string> extra = {}) const {
        const fs::path path = data / "script.txt";
        WriteText(path, script);
        std::vector<std::string> arguments = {"--headless", "--verbosity", "Verbose", "--data-dir", data.string(),
                                              "--script", path.string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return RunGame(arguments);
    }

    // Whatever the save, the player reaches a fight: from the lobby to the board, through the
    // tutorial when it is due, and on with the play button.
    void ExpectTheFightIsReached(const fs::path& data) const {
        const std::string lobby = "until LobbyState 30\nwait 1.2\ntap StartButton\nwait 1.5\n";
        const fs::path opened = data / "opened.json";
        GameRun first = Play(data, lobby + fmt::format("dump {}\n", opened.string()));
        ASSERT_EQ(first.exitCode, 0) << first.output;
        nlohmann::json dump = ReadJson(opened);
        if (dump["state"] == "MergeState") {
            // The tutorial goes on from the step the save shows: the purchase only while it is due.
            const bool tutorial = dump["board"]["tutorial"].get<bool>();
            const bool purchaseDue = tutorial && !dump["board"]["canDrag"].get<bool>();
            const std::string purchase = purchaseDue ? "tap BuyButton\nwait 0.5\n" : "";
            const std::string steps =
                tutorial ? purchase + "drag Cell1 Cell0 0.4\nwait 1.5\ntap CloseButton0\nwait 0.7\n" : "";
            const fs::path fight = data / "fight.json";
            GameRun second = Play(data, lobby + steps + "tap PlayButton\nuntil ShootState 10\n" +
                                            fmt::format("dump {}\n", fight.string()));
            ASSERT_EQ(second.exitCode, 0) << second.output;
            dump = ReadJson(fight);
        }
        EXPECT_EQ(dump["state"], "ShootState");
        const Prefs after = ReadPrefs(data / "save.db");
        EXPECT_EQ(Get(after, "isPassedTutorial"), 1) << "the tutorial is finished";
        EXPECT_LE(BoardValue(after), Get(after, "boughtWeapons") + 1);
    }

    TempDir _dir;
};

TEST_F(StopAfterCommitRunTest, EveryCommitLeavesAWholeSaveOfTheSessionThatThePlayerGoesOnFrom) {
    const fs::path reference = FreshData("reference");
    const Prefs start = ReadPrefs(reference / "save.db");
    const GameRun uninterrupted = Play(reference, ReadText(_dir.Path() / "session.txt"));
    ASSERT_EQ(uninterrupted.exitCode, 0) << uninterrupted.output;
    const std::vector<Prefs> states = StatesFromLog(reference / "game.log", start);
    ASSERT_GE(states.size(), 12u) << "every save point of the session, and the file before";

    std::size_t commit = 1;
    for (;; ++commit) {
        SCOPED_TRACE(fmt::format("stopped after commit {}", commit));
        const fs::path data = FreshData(fmt::format("stop{}", commit));
        const GameRun stopped =
            Play(data, ReadText(_dir.Path() / "session.txt"),
                 {"--developer", "--stop-after-commit", std::to_string(commit)});
        if (stopped.exitCode == 0) {
            break;
        }
        ASSERT_EQ(stopped.exitCode, kStoppedAfterCommit) << stopped.output;
        ASSERT_LT(commit, states.size()) << "a commit the session's log does not show";

        std::string integrity;
        const Prefs left = ReadPrefs(data / "save.db", &integrity);
        EXPECT_EQ(integrity, "ok");
        EXPECT_EQ(left, states[commit]) << "not the file the session had after this commit";
        EXPECT_LE(Wealth(left), Wealth(states[commit]));
        // The tutorial gives its one weapon; every other one was bought.
        EXPECT_LE(BoardValue(left), Get(left, "boughtWeapons") + 1);
        ExpectTheFightIsReached(data);
    }
    EXPECT_EQ(commit, states.size()) << "the session commits once per save point it logs";
}

}  // namespace
}  // namespace zm::test
