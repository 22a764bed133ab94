// End-to-end runs of the real program, headless, reading its dumps, its log and its save file.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/GameRun.h"
#include "engine/storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace zm::test {
namespace {

namespace fs = std::filesystem;

// Prepares a temporary directory with save values, a script or an edited copy of the content, runs
// the game on it, and checks the exit code, the output and the files left behind. Run points the
// game at one data folder per fixture, so a second run within a test starts from the save the
// first one left. Store has to come before Run, because it writes the save that the game then
// opens. State is read from the dump named by --dump-state or from dumps a script takes midway.
// GoogleTest builds a new fixture for each test, so no test sees another's save.
class GameRunTest : public ::testing::Test {
protected:
    // Must stay the first member: the initializers of the two paths below call dir.Path(), and
    // members are initialized in the order of their declaration.
    TempDir dir;
    fs::path data = dir.Path() / "data";
    fs::path dump = dir.Path() / "out.json";

    GameRun Run(std::vector<std::string> arguments) {
        // Goes in front, so that a test's own options follow the common ones.
        arguments.insert(arguments.begin(), {"--headless", "--data-dir", data.string()});
        return RunGame(arguments);
    }
    // Scripts of one test that must exist at the same time need different names; a second one with
    // the same name overwrites the first.
    fs::path Script(const std::string& text, const std::string& name = "script.txt") {
        fs::path path = dir.Path() / name;
        WriteText(path, text);
        return path;
    }
    // Writes raw integers, flags included, as that is how the save keeps them. An ASSERT that
    // fails here leaves only this helper, not the test that called it.
    void Store(const std::vector<std::pair<std::string, int>>& values) {
        fs::create_directories(data);
        engine::KeyValueStore store;
        ASSERT_TRUE(store.Open(data / "save.db").ok);
        for (const auto& [key, value] : values) {
            store.SetInt(key, value);
        }
        // Closed before the game starts, so that the program opens a finished file that this
        // process no longer holds.
        ASSERT_TRUE(store.Close().ok);
    }
};

TEST_F(GameRunTest, FreshStartDumpsTheInitialSave) {
    GameRun run = Run({"--frames", "120", "--dump-state", dump.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json state = ReadJson(dump);
    EXPECT_EQ(state["frame"], 120);
    // 120 frames of 1/60 s make 2 s; the tolerance allows for rounding in the sum of the steps.
    EXPECT_NEAR(state["time"].get<double>(), 2.0, 1e-4);
    EXPECT_EQ(state["timeScale"], 1.0);
    const nlohmann::json expected = {{"enableSounds", true},      {"enableVibro", true},
                                     {"levelIndex", 0},           {"lastLevelID", 0},
                                     {"displayLevelIndex", 1},    {"coins", 0},
                                     {"boughtWeapons", 0},        {"isLoseOnLastLevel", false},
                                     {"isPassedTutorial", false}, {"leadboardPlace", 24}};
    EXPECT_EQ(state["save"], expected);
}

TEST_F(GameRunTest, StoredValuesReachTheGame) {
    // The flags hold unusual numbers on purpose: 2 has to read as true and -1 as false, so neither
    // "not zero" nor "equal to 1" would pass as the rule. levelIndex is left out to show that a
    // missing key falls back to 0.
    Store({{"coins", 500}, {"isPassedTutorial", 2}, {"enableVibro", -1}, {"displayLevelIndex", 7}});
    GameRun run = Run({"--frames", "2", "--dump-state", dump.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json save = ReadJson(dump)["save"];
    EXPECT_EQ(save["coins"], 500);
    EXPECT_EQ(save["isPassedTutorial"], true);
    EXPECT_EQ(save["enableVibro"], false);
    EXPECT_EQ(save["displayLevelIndex"], 7);
    EXPECT_EQ(save["levelIndex"], 0);
}

TEST_F(GameRunTest, SpaceKeyTogglesTheTimeScale) {
    const fs::path a = dir.Path() / "a.json";
    const fs::path b = dir.Path() / "b.json";
    const fs::path c = dir.Path() / "c.json";
    // Three presses give the scales 3, 1 and 3, with a dump after each. The last wait is counted
    // in game time.
    GameRun run = Run({"--script", Script("frames 1\nkey space\nframes 2\ndump " + a.string() +
                                          "\nkey space\nframes 2\ndump " + b.string() +
                                          "\nkey space\nwait 1\ndump " + c.string() + "\n")
                                       .string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(ReadJson(a)["timeScale"], 3.0);
    EXPECT_EQ(ReadJson(b)["timeScale"], 1.0);
    const nlohmann::json last = ReadJson(c);
    EXPECT_EQ(last["timeScale"], 3.0);
    // One second of game time at scale 3 passes in a third of the real time.
    EXPECT_LT(last["unscaledTime"].get<double>() - ReadJson(b)["unscaledTime"].get<double>(), 0.4);
}

TEST_F(GameRunTest, RunsRepeatExactly) {
    const fs::path script =
        Script("down 100 200\nframes 10\nmove 300 400\nkey space\nwait 0.5\nup 300 400\n");
    const fs::path first = dir.Path() / "first.json";
    const fs::path second = dir.Path() / "second.json";
    // Both runs use the same data folder, so the second also finds the save written by the first;
    // the dumps must match in spite of that.
    ASSERT_EQ(Run({"--seed", "7", "--script", script.string(), "--dump-state", first.string()}).exitCode, 0);
    ASSERT_EQ(Run({"--seed", "7", "--script", script.string(), "--dump-state", second.string()}).exitCode, 0);
    // Compared as text rather than as parsed JSON, so a change in key order or number formatting
    // counts as a difference too.
    EXPECT_EQ(ReadText(first), ReadText(second));
}

TEST_F(GameRunTest, StartupLineFollowsTheLoggerSettings) {
    struct Case {
        std::vector<std::string> arguments;
        bool stripTags;
        std::string expected;  // empty: the line must not appear
    };
    const Case cases[] = {
        // The console is not a terminal here: it gets the line without its markup either way.
        {{}, false, "Game Template v1.4.0"},
        {{}, true, "Game Template v1.4.0"},
        {{"--verbosity", "Normal"}, false, ""},
    };
    for (const Case& c : cases) {
        fs::path content = dir.Path() / "content";
        // The second case edits Boot.json, so each case needs a new copy; besides, fs::copy
        // without an overwrite option fails on files that already exist. On the first pass there
        // is nothing to remove, which is no error.
        fs::remove_all(content);
        fs::copy(fs::path(ZM_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
        if (c.stripTags) {
            const fs::path boot = content / "scenes" / "Boot.json";
            std::string text = ReadText(boot);
            const std::string setting = "\"stripHtmlTags\": false";
            // The setting is found by its exact text, spacing included. If Boot.json is formatted
            // differently, the test stops here instead of running with the setting unchanged.
            ASSERT_NE(text.find(setting), std::string::npos);
            text.replace(text.find(setting), setting.size(), "\"stripHtmlTags\": true");
            WriteText(boot, text);
        }
        std::vector<std::string> arguments = {"--frames", "1", "--content", content.string()};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        GameRun run = Run(arguments);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        if (c.expected.empty()) {
            // Searches for the name without the version, so the line is caught whatever version it
            // carries.
            EXPECT_EQ(run.output.find("Game Template"), std::string::npos) << run.output;
        } else {
            EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
            EXPECT_EQ(run.output.find("<b>"), std::string::npos) << run.output;
            EXPECT_NE(ReadText(data / "game.log").find("Game Template v1.4.0"), std::string::npos);
        }
    }
}

TEST_F(GameRunTest, BadInputStopsWithOneLineAndTouchesNoSave) {
    // A plain file that the last check uses as a parent folder, where no data folder can be
    // created.
    WriteText(dir.Path() / "file", "not a directory");
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"--dt", "1", "--frames", "3"}, "option --dt: expected seconds from 0.0001 to 1/3"},
        {{"--dt", "1e-50", "--frames", "3"}, "option --dt: expected seconds from 0.0001 to 1/3"},
        {{"--script", Script("frames 2\nfly away\n").string()}, "script.txt:2: unknown command \"fly\""},
        {{"--script", Script("frames 1\nwait 1e30\n", "wait.txt").string()}, "wait.txt:2: wait: expected seconds from 0"},
        {{"--script", Script("hold 1e30\n", "hold.txt").string()}, "hold.txt:1: hold: expected seconds from 0"},
        {{"--script", Script("\xEF\xBB\xBF" "frames 1\nfly\n", "bom.txt").string()}, "bom.txt:2: unknown command \"fly\""},
        {{"--script", (dir.Path() / "missing.txt").string()}, "missing.txt: cannot read the script"},
        {{"--script", dir.Path().string()}, "cannot read the script: it is a directory"},
    };
    for (const Case& c : cases) {
        GameRun run = Run(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
        // The cases share one data folder, so a save created by one of them would fail the later
        // ones as well.
        EXPECT_FALSE(fs::exists(data / "save.db"));
    }
    // Calls RunGame directly because Run would add its own --data-dir.
    GameRun unwritable =
        RunGame({"--headless", "--frames", "1", "--data-dir", (dir.Path() / "file" / "sub").string()});
    EXPECT_EQ(unwritable.exitCode, 2) << unwritable.output;
}

TEST_F(GameRunTest, DamagedSaveIsMovedAsideAndTheGameStartsFresh) {
    fs::create_directories(data);
    WriteText(data / "save.db", "this is not a database, but it is somebody's file");
    GameRun run = Run({"--frames", "1", "--dump-state", dump.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(ReadJson(dump)["save"]["coins"], 0);
    int movedAside = 0;
    for (const auto& entry : fs::directory_iterator(data)) {
        // Only the start of the name is compared, as the rest is chosen by the program. The old
        // bytes must survive unchanged, and in exactly one file.
        if (entry.path().filename().string().starts_with("save.db.corrupt-")) {
            ++movedAside;
            EXPECT_EQ(ReadText(entry.path()), "this is not a database, but it is somebody's file");
        }
    }
    EXPECT_EQ(movedAside, 1);
    EXPECT_NE(ReadText(data / "game.log").find("[Storage]"), std::string::npos);
}

TEST_F(GameRunTest, ContentErrorsStopTheGame) {
    fs::path content = dir.Path() / "content";
    fs::copy(fs::path(ZM_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
    // Holds two mistakes in one scene, a string where a boolean belongs and an unknown component
    // type. Both must be reported by the same run, so loading may not stop at the first.
    WriteText(content / "scenes" / "Boot.json",
              R"({"name": "Boot", "nodes": [{"name": "Game", "components": [)"
              R"({"type": "Game", "fields": {"stripHtmlTags": "yes"}}, {"type": "Gizmo"}]}]})");
    GameRun run = Run({"--frames", "1", "--content", content.string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(
        run.output.find("content/scenes/Boot.json: nodes[0].components[0].fields.stripHtmlTags: expected a "
                        "boolean, got \"yes\""),
        std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("unknown component type \"Gizmo\""), std::string::npos) << run.output;
}

// A second bootstrap in a level scene asks the service container for what nobody registered there;
// the exception escapes the frame that starts it. The program reports it and exits 4 with the save
// intact, writing no dump of the broken state.
}  // namespace
}  // namespace zm::test
