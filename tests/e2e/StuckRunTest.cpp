// Faults that once let the game start and then crash, hang or stand still: content the check passed,
// files in the data directory that are not files, and a process started in an unusual way. Each row
// prepares a fixture (a copy of the shipped content and a data directory), runs the program one way
// and expects its exit status and one line of what it wrote.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "e2e/GameRun.h"
#include "support/TempDir.h"

namespace zm::test {
namespace {

namespace fs = std::filesystem;

// How a row runs the program. "{game}", "{content}" and "{data}" stand for the binary, the content
// copy and the data directory.
constexpr const char* kCheck = "{game} --check-content --content {content}";
constexpr const char* kPlay = "{game} --check-content --play --content {content}";
constexpr const char* kStart = "{game} --headless --frames 30 --content {content} --data-dir {data}";

struct Fault {
    const char* name;
    void (*prepare)(const TempDir& dir);  // the content copy is dir/content, the data dir/data
    const char* command;
    int exitCode;
    const char* expected;          // a line (or the start of one) of the output, or of `inFile`
    const char* inFile = nullptr;  // below dir; null: the program's output
    const char* once = nullptr;    // text that must appear there exactly once
};

void PrintTo(const Fault& fault, std::ostream* stream) {
    *stream << fault.name;
}

std::string Substitute(std::string text, std::string_view key, const std::string& value) {
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
        text.replace(at, key.size(), value);
    }
    return text;
}

// Runs a shell command, its standard output and error together.
GameRun RunShell(const std::string& command) {
    GameRun run;
    FILE* pipe = popen(("{ " + command + "; } 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[4096];
    for (std::size_t read = 0; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        run.output.append(buffer, read);
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

void Replace(const TempDir& dir, const char* file, std::string_view find, std::string_view replacement) {
    const fs::path path = dir.Path() / "content" / file;
    std::string text = ReadText(path);
    const std::size_t start = text.find(find);
    ASSERT_NE(start, std::string::npos) << "nothing to replace in " << file << ": " << find;
    text.replace(start, find.size(), replacement);
    WriteText(path, text);
}

void Fifo(const TempDir& dir, const char* name) {
    fs::create_directories(dir.Path() / "data");
    ASSERT_EQ(mkfifo((dir.Path() / "data" / name).c_str(), 0600), 0);
}

// Template k holds ten instances of template k + 1: ten levels of them would be 10^9 nodes.
void WriteMultiplyingTemplates(const TempDir& dir) {
    for (int i = 0; i < 9; ++i) {
        std::string children;
        for (int copy = 0; copy < 10; ++copy) {
            children += fmt::format(R"({}{{"template": "templates/mul/M{}.json"}})", copy == 0 ? "" : ", ", i + 1);
        }
        dir.Write(fmt::format("content/templates/mul/M{}.json", i),
                  fmt::format(R"({{"nodes": [{{"name": "M{}", "children": [{}]}}]}})", i, children));
    }
    dir.Write("content/templates/mul/M9.json", R"({"nodes": [{"name": "M9"}]})");
}

bool HasLine(const std::string& text, const std::string& line) {
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
        if (at == 0 || text[at - 1] == '\n') {
            return true;
        }
    }
    return false;
}

class StuckRunTest : public ::testing::TestWithParam<Fault> {};

TEST_P(StuckRunTest, EndsWithItsStatusAndLine) {
    const Fault& fault = GetParam();
    TempDir dir;
    fs::copy(fs::path(ZM_SOURCE_DIR) / "content", dir.Path() / "content", fs::copy_options::recursive);
    fault.prepare(dir);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    std::string command = Substitute(fault.command, "{game}", ZM_GAME_BINARY);
    command = Substitute(command, "{content}", (dir.Path() / "content").string());
    command = Substitute(command, "{data}", (dir.Path() / "data").string());
    // A fault that hangs the program ends here instead of at ctest's timeout.
    const GameRun run = RunShell("timeout -s KILL 60 " + command);
    EXPECT_EQ(run.exitCode, fault.exitCode) << run.output;
    const std::string where = fault.inFile != nullptr ? ReadText(dir.Path() / fault.inFile) : run.output;
    EXPECT_TRUE(HasLine(where, fault.expected)) << fault.expected << "\nin:\n" << where;
    if (fault.once != nullptr) {
        const std::size_t first = where.find(fault.once);
        EXPECT_TRUE(first != std::string::npos && where.find(fault.once, first + 1) == std::string::npos)
            << fault.once << "\nin:\n" << where;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StuckRunTest,
    ::testing::Values(
        // The grid's width once wrapped to a negative int, passed the cell guard and crashed the
        // rasteriser on load.
        Fault{"HugeGround",
              [](const TempDir& dir) {
                  Replace(dir, "scenes/levels/Level01.json", R"("scale": [40, 0.2, 14])",
                          R"("scale": [1e10, 1, 1073741824])");
              },
              kCheck, 2,
              "content/scenes/levels/Level01.json: NavMeshSurface on \"Environment\": the navigation grid would "
              "be "},
        Fault{"ZombieBelowTheGround",
              [](const TempDir& dir) {
                  Replace(dir, "scenes/levels/Level01.json", R"("position": [8.1, 0, 1.5])",
                          R"("position": [8.1, -1000, 1.5])");
              },
              kCheck, 2,
              "content/scenes/levels/Level01.json: the zombie \"Stage/Zombies/Walker 1\" stands off the navigation "
              "mesh, at (8.1, -1000, 1.5): it could never walk to the player"},
        // Each of these once passed the check with no error and stood still 86 s or more.
        Fault{"SpawnDelayOfThirtyYears",
              [](const TempDir& dir) {
                  Replace(dir, "scenes/levels/Level01.json", R"("SpawnDelay": 1.6)", R"("SpawnDelay": 1e9)");
              },
              kCheck, 2,
              "content/scenes/levels/Level01.json: nodes[0].components[0].fields.Stages[0].EnemiesGroup.SpawnDelay: "
              "1e+09 is outside 0 to 60 seconds"},
        Fault{"LoadingPauseBeyondAnyWait",
              [](const TempDir& dir) {
                  Replace(dir, "scenes/Boot.json", R"("delayAfterSceneLoading": 0.25)",
                          R"("delayAfterSceneLoading": 1e38)");
              },
              kCheck, 2, "content/scenes/Boot.json: nodes[0].components[2].fields.delayAfterSceneLoading: 1e+38 is "
              "outside 0 to 30 seconds"},
        Fault{"LevelManagerWithoutFields",
              [](const TempDir& dir) {
                  Replace(dir, "scenes/Boot.json", R"("type": "LevelManager",
          "fields": {
            "levelsPreset": "configs/LevelsPreset.json",
            "entityContainerName": "Stage",
            "setLoadedSceneAsActive": true
          })", R"("type": "LevelManager")");
              },
              kCheck, 2, "content/scenes/Boot.json: nodes[0].components[1].fields.levelsPreset: missing field"},
        Fault{"CurtainWithoutItsComponent",
              [](const TempDir& dir) {
                  Replace(dir, "templates/ui/Curtain.json", R"({"type": "Curtain", "fields": {"_curtain": "Curtain/Image"}})",
                          R"({"type": "CanvasGroup"})");
              },
              kCheck, 2,
              "content/configs/PrefabsContainer.json: CurtainPrefab: `templates/ui/Curtain.json` has no Curtain on its "
              "root"},
        // The curtain faded the first image; the second covered the screen for good.
        Fault{"CurtainImageTwice",
              [](const TempDir& dir) {
                  const std::string file = ReadText(dir.Path() / "content/templates/ui/Curtain.json");
                  const std::size_t start = file.find(R"({
          "name": "Image")");
                  const std::size_t end = file.find("\n        }\n", start) + 10;
                  ASSERT_NE(start, std::string::npos);
                  const std::string image = file.substr(start, end - start);
                  Replace(dir, "templates/ui/Curtain.json", image, image + ", " + image);
              },
              kCheck, 2,
              "content/templates/ui/Curtain.json: nodes[0].components[2].fields._curtain: \"Curtain/Image\" names "
              "more than one node: two siblings on the path share a name"},
        Fault{"MergeButtonFarBelowTheScreen",
              [](const TempDir& dir) {
                  Replace(dir, "templates/ui/UIRootCanvas.json", R"("anchoredPosition": [320, 140])",
                          R"("anchoredPosition": [320, -1e9])");
              },
              kCheck, 2,
              "content/templates/ui/UIRootCanvas.json: node \"UIRootCanvas/MergePanel/Bottom/PlayButton\": the "
              "button's centre (320, -1e+09) lies off the 1080 x 1920 screen: no finger can press it"},
        // Played: a wave that waits 30 years is refused by the check before any level is played; one
        // that waits longer than the fight's patience is named by the play.
        Fault{"PlayedSpawnDelayOfThirtyYears",
              [](const TempDir& dir) {
                  Replace(dir, "scenes/levels/Level01.json", R"("SpawnDelay": 1.6)", R"("SpawnDelay": 1e9)");
              },
              kPlay, 2,
              "content/scenes/levels/Level01.json: nodes[0].components[0].fields.Stages[0].EnemiesGroup.SpawnDelay: "
              "1e+09 is outside 0 to 60 seconds"},
        Fault{"PlayedSpawnDelayBeyondTheFightsPatience",
              [](const TempDir& dir) {
                  Replace(dir, "scenes/levels/Level01.json", R"("SpawnDelay": 1.6)", R"("SpawnDelay": 50)");
              },
              kPlay, 2,
              "content/scenes/levels/Level01.json: Level01 cannot be won or lost: fight: soft-locked: no zombie was "
              "hit, killed or came closer for 30 s of game time"},
        // Once an uncaught std::bad_alloc.
        Fault{"MultiplyingTemplates", WriteMultiplyingTemplates, kCheck, 2,
              "content/templates/mul/M4.json: nodes[0].children[9].template: the file would hold more than 100000 "
              "nodes with the templates it instances (templates/mul/M0.json > templates/mul/M1.json > "
              "templates/mul/M2.json > templates/mul/M3.json > templates/mul/M4.json > templates/mul/M5.json); "
              "the rest is not read"},
        // Both once hung the start in fopen, deaf to SIGTERM.
        Fault{"AnalyticsOutboxIsAFifo", [](const TempDir& dir) { Fifo(dir, "analytics.jsonl"); }, kStart, 2,
              "zombie-merge: cannot open "},
        Fault{"SettingsIsAFifo", [](const TempDir& dir) { Fifo(dir, "settings.json"); }, kStart, 2,
              "zombie-merge: cannot open "},
        // The resize handler's assertion fired on every boot and trapped under any tracer (133). The
        // leak checker of a sanitizer build cannot run under a tracer, so it is off for this row.
        Fault{"UnderATracer", [](const TempDir&) {}, "env ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 "
              "strace -f -o /dev/null {game} --headless --frames 30 "
              "--content {content} --data-dir {data} --verbosity Verbose", 0, "Game Template v1.4.0"},
        // The console once got the markup, and with its descriptors closed its lines went into the log.
        Fault{"ConsoleIsAPipe", [](const TempDir&) {}, "{game} --headless --frames 30 --content {content} "
              "--data-dir {data} --verbosity Verbose | cat", 0, "Game Template v1.4.0"},
        Fault{"ConsoleClosed", [](const TempDir&) {}, "{game} --headless --frames 30 --content {content} "
              "--data-dir {data} --verbosity Verbose >&- 2>&-", 0, "[I] Game Template v1.4.0", "data/game.log",
              "Game Template"}),
    [](const ::testing::TestParamInfo<Fault>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace zm::test
