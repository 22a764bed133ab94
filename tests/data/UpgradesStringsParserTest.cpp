/*
 * Checks how strings of numbers become tables at three levels: a single string with ParseTable, a
 * JSON document in memory with ParseStrings, and a file with ParseFile. The strings under
 * _playerParseStrings are the source, and the lists under PlayerDatas are replaced by the result.
 * The ParseFile tests write a document to a temporary directory and read it back where they need
 * to see what changed and what did not. A failure comes back in the Outcome as an error naming the
 * place, while remarks that do not stop the work go to its Notes.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "data/UpgradesStringsParser.h"
#include "support/TempDir.h"

namespace Tarnwick {
namespace {

using Values = std::vector<double>;

TEST(UpgradesStringsParserTest, ParsesTableStrings) {
    struct Case {
        const char* Text;
        Values Expected;
    };
    // Spaces separate, and several in a row count as one. A comma is a decimal mark, so "1,5 2" is
    // two values and not three. An empty string is a valid, empty table, not a failure.
    const Case cases[] = {
        {"10 25 60 150", {10, 25, 60, 150}},
        {"1.5  2", {1.5, 2}},
        {"1,5 2", {1.5, 2}},
        {" 3 ", {3}},
        {"", {}},
        {"-2.25 0", {-2.25, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UpgradesStringsParser::ParseTable(c.Text), c.Expected) << '"' << c.Text << '"';
    }
}

TEST(UpgradesStringsParserTest, NamesThePieceThatIsNotANumber) {
    // Pieces are cut at spaces alone, so "5\t6" stays whole with its tab and is rejected as one
    // piece. The spellings "inf" and "+4" are refused too, although strtod would take them.
    const char* cases[][2] = {
        {"1 1x 2", "1x"}, {"1.2.3", "1.2.3"}, {"5\t6", "5\t6"}, {"inf", "inf"}, {"+4", "+4"}};
    for (const auto& [text, piece] : cases) {
        std::string badPiece;
        EXPECT_FALSE(UpgradesStringsParser::ParseTable(text, &badPiece).has_value()) << text;
        EXPECT_EQ(badPiece, piece);
    }
}

// The decimal point is fixed: a machine whose locale writes decimals with "," reads the same values.
TEST(UpgradesStringsParserTest, IgnoresTheMachineLocale) {
    struct CommaDecimals : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale takes ownership of the facet created with new. A locale combined this way has no
    // name, so it cannot be relied on to switch the C locale, which is why that one is set
    // separately below.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // Copied into a string because later setlocale calls may overwrite the buffer this pointer
    // refers to.
    const std::string previousC = std::setlocale(LC_NUMERIC, nullptr);
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        // A null result means that the machine lacks this locale, and the next name is tried. If
        // none is installed, the test still covers the C++ locale.
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            break;
        }
    }

    const auto values = UpgradesStringsParser::ParseTable("1.5  2");

    // Both locales are restored before the comparison, so neither it nor later tests run under the
    // changed ones.
    std::setlocale(LC_NUMERIC, previousC.c_str());
    std::locale::global(previous);
    EXPECT_EQ(values, (Values{1.5, 2}));
}

// The tables differ from what their strings give, so a rewrite is visible. Extra is there to
// survive it. Ghost has a string entry but no EnemyDatas entry, and its blank Damage keeps that
// from producing a note.
constexpr const char* kFixture = R"({
  "PlayerDatas": {
    "WeaponCost": [1.0],
    "Rewards": [],
    "Extra": "kept",
    "DefaultLevelEnemyDamage": [7.0]
  },
  "EnemyDatas": [
    {
      "Enemy": "configs/EnemyConfigs/Walker.json"
    }
  ],
  "_enemiesParseStrings": [
    {
      "Type": "configs/EnemyConfigs/Walker.json",
      "Damage": "1 2"
    },
    {
      "Type": "configs/EnemyConfigs/Ghost.json",
      "Damage": " "
    }
  ],
  "_playerParseStrings": {
    "WeaponCost": "0 10 25.5",
    "Rewards": "5  6",
    "DefaultLevelEnemyDamage": "10,5 12"
  }
}
)";

class ParseFileTest : public ::testing::Test {
protected:
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // anything opens it again. Opening also truncates, so a second Write replaces the first.
    void Write(const std::string& text) { std::ofstream(file) << text; }
    std::string Read() const {
        std::ifstream stream(file);
        std::ostringstream text;
        text << stream.rdbuf();
        return text.str();
    }

    zm::test::TempDir directory;
    std::filesystem::path file = directory.Path() / "UpgradesController.json";
};

// An ordered_json keeps its keys in file order, so comparing two of these lists checks the order
// as well as the names.
std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) {
        keys.push_back(key);
    }
    return keys;
}

TEST_F(ParseFileTest, RewritesTheTablesAndNothingElse) {
    Write(kFixture);
    const nlohmann::ordered_json before = nlohmann::ordered_json::parse(kFixture);

    const UpgradesStringsParser::Outcome outcome = UpgradesStringsParser::ParseFile(file);

    ASSERT_TRUE(outcome.IsOk) << outcome.Error;
    EXPECT_TRUE(outcome.Notes.empty());
    nlohmann::ordered_json after = nlohmann::ordered_json::parse(Read());
    EXPECT_EQ(after["PlayerDatas"]["WeaponCost"], nlohmann::ordered_json({0.0, 10.0, 25.5}));
    EXPECT_EQ(after["PlayerDatas"]["Rewards"], nlohmann::ordered_json({5.0, 6.0}));
    EXPECT_EQ(after["PlayerDatas"]["DefaultLevelEnemyDamage"], nlohmann::ordered_json({10.5, 12.0}));
    EXPECT_EQ(Keys(after), Keys(before));
    EXPECT_EQ(Keys(after["PlayerDatas"]), Keys(before["PlayerDatas"]));
    // Puts the old tables back into the result. If nothing else was touched, the two documents are
    // then equal, Extra and the enemy parts included.
    for (const char* table : {"WeaponCost", "Rewards", "DefaultLevelEnemyDamage"}) {
        after["PlayerDatas"][table] = before["PlayerDatas"][table];
    }
    EXPECT_EQ(after, before);
}

TEST_F(ParseFileTest, StopsAtTheFirstBadTableAndLeavesTheFileAlone) {
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(kFixture);
    document["_playerParseStrings"]["DefaultLevelEnemyDamage"] = "10 x12";
    Write(document.dump(2));
    const std::string written = Read();

    // The same content goes through both entry points: the file must stay as written, while the
    // document in memory shows how far the work got before it stopped.
    const UpgradesStringsParser::Outcome inFile = UpgradesStringsParser::ParseFile(file);
    const UpgradesStringsParser::Outcome inMemory = UpgradesStringsParser::ParseStrings(document);

    EXPECT_FALSE(inFile.IsOk);
    EXPECT_EQ(inFile.Error,
              file.string() + ": _playerParseStrings.DefaultLevelEnemyDamage: \"x12\" is not a number");
    EXPECT_EQ(Read(), written);
    // Tables are rebuilt in the order Rewards, DefaultLevelEnemyDamage, WeaponCost.
    EXPECT_EQ(document["PlayerDatas"]["Rewards"], nlohmann::ordered_json({5.0, 6.0}));
    // The second table is the bad one, so Rewards has been replaced by now, while this table and
    // the one after it keep their old values.
    EXPECT_EQ(document["PlayerDatas"]["DefaultLevelEnemyDamage"], nlohmann::ordered_json({7.0}));
    EXPECT_EQ(document["PlayerDatas"]["WeaponCost"], nlohmann::ordered_json({1.0}));
}

TEST_F(ParseFileTest, NotesDamageStringsOfUnlistedEnemies) {
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(kFixture);
    // The fixture leaves this string blank. With a number in it there are values but no EnemyDatas
    // entry to take them, which is worth a note and still counts as success.
    document["_enemiesParseStrings"][1]["Damage"] = "3";

    const UpgradesStringsParser::Outcome outcome = UpgradesStringsParser::ParseStrings(document);

    EXPECT_TRUE(outcome.IsOk);
    EXPECT_EQ(
        outcome.Notes,
        std::vector<std::string>{
            R"(_enemiesParseStrings[1].Type: no EnemyDatas entry for "configs/EnemyConfigs/Ghost.json")"});
}

TEST_F(ParseFileTest, RejectsFilesItCannotUse) {
    // The cases cover a wrong outer type, missing strings, a string field of the wrong type and
    // text that is not JSON. Rewards is the first table rebuilt, so its type is what gets reported
    // in the third case although the other two strings are absent.
    const std::pair<const char*, const char*> cases[] = {
        {"[1, 2]", "expected an UpgradesController object"},
        {"{}", "_playerParseStrings: missing the table strings"},
        {R"({"_playerParseStrings": {"Rewards": 1}})",
         "_playerParseStrings.Rewards: expected a string of numbers"},
        {"{",
         "parse error at line 1, column 2: syntax error while parsing object key - unexpected end of input; "
         "expected string literal"},
    };
    for (const auto& [text, error] : cases) {
        Write(text);
        EXPECT_EQ(UpgradesStringsParser::ParseFile(file).Error, file.string() + ": " + error) << text;
    }
    EXPECT_FALSE(UpgradesStringsParser::ParseFile(directory.Path() / "missing.json").IsOk);
}

}  // namespace
}  // namespace Tarnwick
