// The authoring commands run as an author runs them: on a file, from a terminal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameRun.h"
#include "support/TempDir.h"

namespace zm::test {
namespace {

namespace fs = std::filesystem;

// The brackets balance, so NestedArrays(2) gives {"_playerParseStrings": [[]]}: well-formed JSON
// in which only the depth can be refused.
std::string NestedArrays(int depth) {
    return R"({"_playerParseStrings": )" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

// A bare member without the enclosing braces, so that a row can put other members before or after
// it. It fills `_playerParseStrings`, which leaves the member the row adds as the one the refusal
// names.
constexpr const char* kTableStrings =
    R"("_playerParseStrings": {"WeaponCost": "0 10", "Rewards": "5", "DefaultLevelEnemyDamage": "7"})";

// Each command meets a file it cannot use: it names the place in one line, exits with status 2 and
// leaves the file as it was.
struct Refusal {
    const char* name;
    const char* command;
    // Owned, unlike its neighbours: rows build it from temporaries, and it is read long after the
    // table was set up.
    std::string text;
    const char* expected;  // the line after "zombie-merge-tool: <file>: "
};

// Googletest finds this overload through the argument's namespace and prints the row's name where
// it would otherwise dump the struct's bytes.
void PrintTo(const Refusal& refusal, std::ostream* stream) {
    *stream << refusal.name;
}

class ToolRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(ToolRefusalTest, NamesTheProblemAndLeavesTheFile) {
    const Refusal& refusal = GetParam();
    TempDir dir;
    dir.Write("File.json", refusal.text);
    const fs::path file = dir.Path() / "File.json";

    // The command gets the same path string that the expected line repeats below, so the two can
    // be compared without normalising.
    const GameRun run = RunTool({refusal.command, file.string()});

    EXPECT_EQ(run.exitCode, 2) << run.output;
    // Compares the whole output, so a second line or a stray warning fails the row too.
    EXPECT_EQ(run.output, "zombie-merge-tool: " + file.string() + ": " + refusal.expected + "\n");
    EXPECT_EQ(ReadText(file), refusal.text);
}

// 1e999 is beyond a double, whose largest value is about 1.8e308. The 200000 arrays far exceed the
// limit of 128, and the expected place is shortened in the middle. The last argument names each
// test after its row, so row names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Commands, ToolRefusalTest,
    ::testing::Values(
        Refusal{"ParseStringsNumberTooLarge", "parse-strings",
                std::string(R"({"PlayerDatas": {"WeaponCost": [1e999]}, )") + kTableStrings + "}",
                "PlayerDatas.WeaponCost[0]: number out of range: 1e999"},
        Refusal{"ParseStringsDeepJson", "parse-strings", NestedArrays(200000),
                "_playerParseStrings[0][0][0][0][0][0][0]...[0][0][0][0]: nested deeper than 128 arrays and "
                "objects"},
        Refusal{"ParseStringsDamageOfNoType", "parse-strings",
                std::string("{") + kTableStrings +
                    R"(, "_enemiesParseStrings": [{"Type": null, "Damage": "1 2"}]})",
                "_enemiesParseStrings[0].Type: expected a string, got null"},
        Refusal{"ParseStringsDamageNotText", "parse-strings",
                std::string("{") + kTableStrings + R"(, "_enemiesParseStrings": [{"Damage": 3}]})",
                "_enemiesParseStrings[0].Damage: expected a string, got 3"},
        Refusal{
            "GrabStageEnemiesComponentTypeNotText", "grab-stage-enemies",
            R"({"name": "X", "nodes": [{"name": "Stage", "components": [{"type": "LevelDesignController"}],
                    "children": [{"name": "Prop", "components": [{"type": 5}]}]}]})",
            "nodes[0].children[0].components[0].type: expected a component type name, got 5"}),
    [](const ::testing::TestParamInfo<Refusal>& param) { return std::string(param.param.name); });

// The shipped file is in the writer's layout, so a run on it changes no byte.
TEST(ToolRunTest, ParseStringsLeavesTheShippedFileByteForByte) {
    // The command runs on a copy, so a changed layout fails the comparison without rewriting the
    // source tree.
    TempDir dir;
    const std::string shipped = ReadText(fs::path(ZM_SOURCE_DIR) / "content/configs/UpgradesController.json");
    dir.Write("UpgradesController.json", shipped);

    const GameRun run = RunTool({"parse-strings", (dir.Path() / "UpgradesController.json").string()});

    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(ReadText(dir.Path() / "UpgradesController.json"), shipped);
}

TEST(ToolRunTest, HelpListsTheCommands) {
    const GameRun run = RunTool({"--help"});

    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The two spaces on either side tie the match to an entry in the command list, argument
    // included, and not to a mention elsewhere.
    EXPECT_NE(run.output.find("  parse-strings FILE  "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("  grab-stage-enemies LEVEL_FILE  "), std::string::npos) << run.output;
}

}  // namespace
}  // namespace zm::test
