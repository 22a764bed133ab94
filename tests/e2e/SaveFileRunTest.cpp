// Saves the game did not write itself, played through the real program: a prefs table declared in
// other words is read and written in place, numbers at the edge of the 32-bit range stop there
// instead of wrapping, and a save the file refuses is said to the player once.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "support/GameRun.h"
#include "support/TempDir.h"

namespace zm::test {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, long long>;

constexpr const char* kStandard = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)";

// From the lobby onto the merge board of level 1 (its first stage opens it).
constexpr const char* kToTheBoard = "until LobbyState\nwait 1.2\ntap StartButton\nuntil MergeState\nwait 1\n";
const std::string kBuy = std::string(kToTheBoard) + "tap BuyButton\nwait 0.5\n";
// The developer key adds 50 to 99 coins, then the purchase saves them.
const std::string kGainAndBuy = std::string(kToTheBoard) + "key 1\nframes 3\ntap BuyButton\nwait 0.5\n";
const std::string kWin = "until LobbyState\nwait 1.2\nwin-level\nuntil WinState\nwait 0.5\n";
const std::string kFight = std::string(kToTheBoard) + "tap PlayButton\nuntil ShootState\nwait 0.5\n";

struct Case {
    const char* name;
    const char* table;   // how the save's prefs table is declared
    Values saved;        // its rows before the run
    std::string script;  // what the player does
    nlohmann::json shown;  // fields the state dump must show at the end (a JSON pointer each)
    Values written;      // rows the file must hold after the run
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// A returning player on level 2 with a purchase behind them: the next weapon costs 10.
Values Player(Values overrides = {}) {
    Values values = {{"coins", 500}, {"displayLevelIndex", 2}, {"boughtWeapons", 1}, {"isPassedTutorial", 1}};
    for (const auto& [key, value] : overrides) {
        values[key] = value;
    }
    return values;
}

const nlohmann::json kBought = {{"/save/coins", 490}, {"/save/boughtWeapons", 2}};
const Values kBoughtWritten = {{"coins", 490}, {"boughtWeapons", 2}, {"0CELL_PREF", 0}};

std::vector<Case> Cases() {
    return {
        // Other declarations of the same rows.
        {"IntInsteadOfInteger", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INT NOT NULL)", Player(), kBuy,
         kBought, kBoughtWritten},
        {"WithoutNotNull", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER)", Player(), kBuy, kBought,
         kBoughtWritten},
        {"AnExtraNullableColumn", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL, note TEXT)",
         Player(), kBuy, kBought, kBoughtWritten},
        {"WithoutRowid", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID",
         Player(), kBuy, kBought, kBoughtWritten},
        {"Strict", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL) STRICT", Player(), kBuy,
         kBought, kBoughtWritten},
        // Numbers a tampered save holds.
        {"LevelsAtTheTopAndAWin", kStandard,
         Player({{"levelIndex", INT_MAX}, {"displayLevelIndex", INT_MAX}}), kWin,
         {{"/state", "WinState"}, {"/save/levelIndex", INT_MAX}, {"/save/displayLevelIndex", INT_MAX}},
         {{"levelIndex", INT_MAX}, {"displayLevelIndex", INT_MAX}, {"isLoseOnLastLevel", 0}}},
        {"CoinsAtTheTopAndAGain", kStandard, Player({{"coins", INT_MAX}}), kGainAndBuy,
         {{"/save/coins", INT_MAX - 10}, {"/save/boughtWeapons", 2}},
         {{"coins", INT_MAX - 10}, {"boughtWeapons", 2}}},
        {"DisplayedLevelAtTheBottom", kStandard, Player({{"displayLevelIndex", INT_MIN}}), kBuy,
         {{"/save/displayLevelIndex", 1}, {"/save/coins", 490}}, {{"displayLevelIndex", 1}, {"coins", 490}}},
        {"NegativePurchases", kStandard, Player({{"boughtWeapons", -1}}), kBuy,
         {{"/save/boughtWeapons", 1}, {"/save/coins", 500}, {"/board/price", 10}},
         {{"boughtWeapons", 1}, {"coins", 500}}},
        // Level 2^31 - 1 pays billions per stage at the price of the second weapon.
        {"AStageRewardPastTheRange", kStandard, Player({{"displayLevelIndex", INT_MAX}}), kFight,
         {{"/state", "ShootState"}, {"/wave/rewardLeft", INT_MAX}}, {{"displayLevelIndex", INT_MAX}}},
    };
}

void Execute(sqlite3* database, const std::string& sql) {
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
        << (message != nullptr ? message : "") << " in " << sql;
    sqlite3_free(message);
}

void MakeSave(const fs::path& path, const std::string& table, const Values& values) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    Execute(database, table);
    for (const auto& [key, value] : values) {
        Execute(database, fmt::format("INSERT INTO prefs(key, value) VALUES('{}', {})", key, value));
    }
    sqlite3_close(database);
}

Values ReadSave(const fs::path& path) {
    Values values;
    sqlite3* database = nullptr;
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_prepare_v2(database, "SELECT key, value FROM prefs", -1, &rows, nullptr) == SQLITE_OK) {
        while (sqlite3_step(rows) == SQLITE_ROW) {
            values[reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))] = sqlite3_column_int64(rows, 1);
        }
    }
    sqlite3_finalize(rows);
    sqlite3_close(database);
    return values;
}

struct Played {
    GameRun run;
    nlohmann::json dump;
};

Played Play(const TempDir& dir, const std::string& script) {
    const fs::path data = dir.Path() / "data";
    WriteText(dir.Path() / "script.txt", script + fmt::format("dump {}\n", (dir.Path() / "end.json").string()));
    Played played{RunGame({"--headless", "--data-dir", data.string(), "--script",
                           (dir.Path() / "script.txt").string()}),
                  {}};
    if (fs::exists(dir.Path() / "end.json")) {
        played.dump = ReadJson(dir.Path() / "end.json");
    }
    return played;
}

class SaveFileRunTest : public ::testing::TestWithParam<Case> {};

TEST_P(SaveFileRunTest, IsPlayedOnAndWrittenInPlace) {
    const Case& c = GetParam();
    TempDir dir;
    fs::create_directories(dir.Path() / "data");
    const fs::path save = dir.Path() / "data" / "save.db";
    MakeSave(save, c.table, c.saved);

    const Played played = Play(dir, c.script);
    ASSERT_EQ(played.run.exitCode, 0) << played.run.output;
    for (const auto& [pointer, expected] : c.shown.items()) {
        EXPECT_EQ(played.dump[nlohmann::json::json_pointer(pointer)], expected) << pointer;
    }
    const Values written = ReadSave(save);
    for (const auto& [key, expected] : c.written) {
        const auto found = written.find(key);
        ASSERT_NE(found, written.end()) << key;
        EXPECT_EQ(found->second, expected) << key;
    }
    EXPECT_EQ(played.dump["saveProblem"]["timesSaid"], 0);
    for (const auto& entry : fs::directory_iterator(dir.Path() / "data")) {
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
    }
}

INSTANTIATE_TEST_SUITE_P(SaveFileRunTest, SaveFileRunTest, ::testing::ValuesIn(Cases()),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The file refuses the purchase count: the purchase, and each later save that still carries it,
// fails; the player is told once, the log names every save point that was lost, and play goes on.
TEST(SaveFileRunTest, ASaveTheFileRefusesIsSaidOnceAndPlayGoesOn) {
    const struct {
        const char* name;
        const char* table;
        const char* refuse;
    } refusals[] = {
        {"CheckConstraint",
         "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL CHECK (key != 'boughtWeapons' OR value < 2))",
         ""},
        {"AbortingTrigger", kStandard,
         "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'boughtWeapons' AND NEW.value >= 2 "
         "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END"},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        TempDir dir;
        fs::create_directories(dir.Path() / "data");
        const fs::path save = dir.Path() / "data" / "save.db";
        MakeSave(save, refusal.table, Player());
        if (*refusal.refuse != '\0') {
            sqlite3* database = nullptr;
            ASSERT_EQ(sqlite3_open(save.c_str(), &database), SQLITE_OK);
            Execute(database, refusal.refuse);
            sqlite3_close(database);
        }
        const Played played = Play(dir, kBuy + "tap BuyButton\nwait 0.5\ntap PlayButton\nuntil ShootState\n");
        ASSERT_EQ(played.run.exitCode, 0) << played.run.output;
        EXPECT_EQ(played.dump["state"], "ShootState");
        EXPECT_EQ(played.dump["save"]["boughtWeapons"], 3);
        EXPECT_EQ(played.dump["saveProblem"]["timesSaid"], 1);
        EXPECT_EQ(ReadSave(save).at("boughtWeapons"), 1);
        const std::string log = ReadText(dir.Path() / "data" / "game.log");
        EXPECT_NE(log.find("The purchase could not be saved"), std::string::npos) << log;
    }
}

}  // namespace
}  // namespace zm::test
