// The script commands that wait for the game and press on its UI, run through the real program.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/GameRun.h"
#include "support/TempDir.h"

namespace zm::test {
namespace {

namespace fs = std::filesystem;

// Gives each test its own directory for the script, the game's data and the dump.
class AutomationRunTest : public ::testing::Test {
protected:
    TempDir dir;
    // Needs dir to be declared first, since it is initialised from its path.
    fs::path dump = dir.Path() / "out.json";

    // The fixed name script.txt is what the error messages quote. A second call in the same test
    // replaces the script but keeps the data directory.
    GameRun RunScript(const std::string& text) {
        const fs::path script = dir.Path() / "script.txt";
        WriteText(script, text);
        return RunGame(
            {"--headless", "--data-dir", (dir.Path() / "data").string(), "--script", script.string()});
    }
};

// Both lists come from the tables the parsers read, so a row shows up in them with no more work.
TEST(AutomationHelpTest, HelpListsTheOptionsAndHelpScriptTheCommands) {
    // The leading newline in most expected texts ties the match to the start of an output line.
    const struct {
        const char* option;
        std::vector<const char*> lines;
    } cases[] = {
        {"--help", {"usage: zombie-merge [options]\n", "\n  --help-script ", "\n  --gallery-page N|all   "}},
        {"-h", {"\n  --vsync on|off         "}},
        {"--help-script", {"\n  frames N  ", "\n  drag NODE NODE [SECONDS]  ", "\n  lose-level  "}},
    };
    for (const auto& c : cases) {
        const GameRun run = RunGame({c.option});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        for (const char* line : c.lines) {
            EXPECT_NE(run.output.find(line), std::string::npos) << c.option << " lacks " << line << "\n" << run.output;
        }
    }
}

TEST_F(AutomationRunTest, UntilLevelLoadedWaitsForTheFirstLevel) {
    // The game is paused before the dump, so the state shows both the loaded level and the pause.
    GameRun run = RunScript("until LevelLoaded\npause on\ndump " + dump.string() + "\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json state = ReadJson(dump);
    EXPECT_EQ(state["level"]["hasScene"], true);
    // The bounds show that the script did wait past the first frame, yet for fewer than 120.
    EXPECT_GT(state["frame"], 1);
    EXPECT_LT(state["frame"], 120);
    EXPECT_EQ(state["paused"], true);
    EXPECT_EQ(state["haptics"], nlohmann::json::array());
}

TEST_F(AutomationRunTest, ScriptsThatCannotGoOnStopWithTheirLineAndStatus) {
    struct Case {
        const char* script;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {"until LevelLoaded 0.01\n", 3,
         "script.txt:1: until LevelLoaded: timed out after 0.01 s of game time"},
        {"frames 1\nuntil LobbyStat\n", 2, "script.txt:2: until: unknown condition \"LobbyStat\" (known: "},
        {"frames 2\n\ntap NoSuchButton\n", 2, "script.txt:3: tap: no UI node \"NoSuchButton\""},
    };
    for (const Case& c : cases) {
        GameRun run = RunScript(c.script);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.script << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

}  // namespace
}  // namespace zm::test
