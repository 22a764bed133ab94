/*
 * Checks the tables that describe script commands and command-line options as rows of data. The
 * first test parses words against a row made up here, which covers argument kinds, defaults and
 * the usage text built from the row. The second walks the real rows of both tables and checks the
 * rules that hold between them, so a new row is covered without a new test.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/OptionTable.h"
#include "app/ScriptCommandTable.h"

namespace app {
namespace {

// A row of each kind the shipped commands do not use yet, as a later command would write it.
ScriptCommandRow FixtureRow() {
    using C = ScriptCommand;
    // Each argument names the ScriptCommand member it is written to, so ANGLE ends up in seconds
    // and SHOTS in count. Optional gives the value used when the word is left out.
    return {.name = "aim",
            .type = ScriptCommand::Type::Action,
            .arguments = {OneOfArgument("SIDE", {"left", "right", "ahead"}, &C::target),
                          NumberArgument("ANGLE", &C::seconds, -90.0, 90.0).Optional(45.0),
                          IntegerArgument("SHOTS", &C::count, 1, 30, "a shot count from 1 to 30").Optional(3)},
            .help = "a fixture"};
}

TEST(ScriptCommandTableTest, ReadsEachKindOfArgumentAndItsDefaults) {
    struct Case {
        std::vector<std::string> words;
        std::string problem;
        std::string target = {};
        float angle = 0.0f;
        long long shots = 0;
    };
    // Words fill the arguments from left to right: "ahead 12.5" sets the angle and leaves SHOTS at
    // its default of 3. Both ends of a range are allowed, so -90 and 30 pass while 90.5 and 31 do
    // not. Rows with a problem leave out the last three fields, which are not compared then.
    const Case cases[] = {
        {{"aim", "left"}, "", "left", 45.0f, 3},
        {{"aim", "ahead", "-90", "30"}, "", "ahead", -90.0f, 30},
        {{"aim", "ahead", "12.5"}, "", "ahead", 12.5f, 3},
        {{"aim"}, "aim takes SIDE [ANGLE] [SHOTS]"},
        {{"aim", "left", "1", "2", "3"}, "aim takes SIDE [ANGLE] [SHOTS]"},
        {{"aim", "up"}, "aim: expected left, right or ahead, got \"up\""},
        {{"aim", "left", "90.5"}, "aim: expected a number from -90 to 90, got \"90.5\""},
        {{"aim", "left", "inf"}, "aim: expected a number from -90 to 90, got \"inf\""},
        {{"aim", "left", "0", "31"}, "aim: expected a shot count from 1 to 30, got \"31\""},
        {{"aim", "left", "0", "2.5"}, "aim: expected a shot count from 1 to 30, got \"2.5\""},
    };
    const ScriptCommandRow row = FixtureRow();
    EXPECT_EQ(ScriptCommandTable::Synopsis(row), "aim SIDE [ANGLE] [SHOTS]");
    for (const Case& c : cases) {
        // A new command for each case, so a value left by the one before cannot pass for a
        // default.
        ScriptCommand command;
        const std::string problem = ScriptCommandTable::Parse(row, c.words, command);
        EXPECT_EQ(problem, c.problem) << c.words.size();
        if (c.problem.empty()) {
            EXPECT_EQ(command.target, c.target);
            EXPECT_FLOAT_EQ(command.seconds, c.angle);
            EXPECT_EQ(command.count, c.shots);
            EXPECT_EQ(command.name, "aim") << "an action is run by its command's name";
        }
    }
}

// What a later row could get wrong: a name taken twice, or an optional argument before a required
// one (the words could not be told apart).
TEST(ScriptCommandTableTest, NamesAreUniqueAndOptionalArgumentsComeLast) {
    std::set<std::string_view> commands;
    for (const ScriptCommandRow& row : ScriptCommandTable::Rows()) {
        EXPECT_TRUE(commands.insert(row.name).second) << row.name;
        EXPECT_FALSE(row.help.empty()) << row.name;
        bool optional = false;
        for (const ScriptArgument& argument : row.arguments) {
            EXPECT_FALSE(optional && !argument.optional) << row.name;
            // Stays set once an optional argument was seen, so a required one anywhere after it
            // fails the check above, not just one directly behind it.
            optional = optional || argument.optional;
        }
    }
    std::set<std::string_view> options;
    for (const OptionRow& row : OptionTable::Rows()) {
        EXPECT_TRUE(options.insert(row.name).second) << row.name;
        // Aliases go into the same set as the names, so an alias equal to another option's name is
        // caught as well. Empty aliases are left out, as two rows without one would otherwise
        // count as a duplicate.
        EXPECT_TRUE(row.alias.empty() || options.insert(row.alias).second) << row.alias;
        EXPECT_FALSE(row.help.empty()) << row.name;
        EXPECT_NE(row.apply, nullptr) << row.name;
    }
}

}  // namespace
}  // namespace app
