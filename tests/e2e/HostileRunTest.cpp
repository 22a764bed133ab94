// The real program against a hostile environment: what stands where its files should be, and a
// reader of its output that goes away.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "support/GameRun.h"
#include "support/TempDir.h"

namespace zm::test {
namespace {

namespace fs = std::filesystem;

// Runs the program where its files or folders are unusable, and once with its output pipe closed.
// Two tests walk a table of bad paths and expect exit code 2 with a message that names the path,
// while the pipe test expects a normal end with a complete dump. There is no fixture: each test
// makes its own TempDir and passes the full command line. The pipe test goes through a shell
// instead of RunGame, because it needs the game's own status from inside a pipeline.
TEST(HostileRunTest, SomethingOtherThanAFileWhereTheSaveOrTheLogGoesStopsTheStartWithItsName) {
    struct Case {
        const char* file;
        bool fifo;
        const char* expected;
    };
    const Case cases[] = {
        {"save.db", true, "save.db: it is not a regular file"},
        {"game.log", true, "game.log: it is not a regular file"},
        {"save.db", false, "save.db: it is a directory"},
        {"game.log", false, "game.log: it is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Made anew for each case, since the same names return as directories after having been
        // FIFOs.
        TempDir dir;
        const fs::path data = dir.Path() / "data";
        fs::create_directories(data);
        if (c.fifo) {
            // Nobody opens the other end, so a plain blocking open for reading would wait forever.
            ASSERT_EQ(mkfifo((data / c.file).c_str(), 0600), 0);
        } else {
            fs::create_directory(data / c.file);
        }
        // A FIFO that blocked the start would hang here until ctest's timeout.
        GameRun run = RunGame({"--headless", "--frames", "1", "--data-dir", data.string()});
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
    }
}

TEST(HostileRunTest, AClosedOutputStillEndsTheRunCleanlyWithItsDump) {
    TempDir dir;
    const fs::path dump = dir.Path() / "out.json";
    // "true" exits without reading, which leaves the game writing to a closed pipe. A pipeline
    // normally returns the status of its last command, so PIPESTATUS[0] is used to get the game's.
    // That is a bash feature and std::system runs sh, hence the explicit bash; the single quotes
    // keep sh from expanding it first.
    const std::string command = std::string("bash -c '\"") + ZM_GAME_BINARY +
                                "\" --headless --verbosity Verbose --frames 60 --data-dir \"" +
                                (dir.Path() / "data").string() + "\" --dump-state \"" + dump.string() +
                                "\" | true; exit ${PIPESTATUS[0]}'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << status;
    // A game killed by SIGPIPE would show up here as 141 (128 + 13), because the shell itself
    // still exits normally.
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadJson(dump)["frame"], 60);
    EXPECT_TRUE(fs::exists(dir.Path() / "data" / "save.db"));
}

// Folders and files given on the command line are checked before anything runs, and the message
// names what was given.
TEST(HostileRunTest, AnUnusableFolderOrOutputIsNamedBeforeTheRun) {
    TempDir dir;
    WriteText(dir.Path() / "plain.txt", "not a folder");
    struct Case {
        std::vector<std::string> arguments;
        std::string expected;
    };
    // A missing parent folder and a target that is itself a directory are separate failures of
    // --dump-state, each with its own message.
    const Case cases[] = {
        {{"--content", (dir.Path() / "none").string()}, "content folder " + (dir.Path() / "none").string() + ": not found"},
        {{"--content", (dir.Path() / "plain.txt").string()}, "plain.txt: not a directory"},
        {{"--check-content", "--content", (dir.Path() / "none").string()}, "none: not found"},
        {{"--dump-state", (dir.Path() / "none" / "out.json").string()}, "option --dump-state: cannot write to folder"},
        {{"--dump-state", dir.Path().string()}, "option --dump-state: cannot open " + dir.Path().string() + ": it is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        std::vector<std::string> arguments = {"--headless", "--frames", "1", "--data-dir", (dir.Path() / "data").string()};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        GameRun run = RunGame(arguments);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
    }
}

}  // namespace
}  // namespace zm::test
