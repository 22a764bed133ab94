// Authoring commands, run from a terminal on content files:
//     zombie-merge-tool parse-strings FILE
//     zombie-merge-tool grab-stage-enemies LEVEL_FILE
//     zombie-merge-tool docs [FILE]
//     zombie-merge-tool weapon-icons [CONTENT_DIR]
//     zombie-merge-tool balance --out DIR [--levels N] [--seeds N] [--policies ...] [--jobs N] ...
//     zombie-merge-tool --help
// Exit codes: 0 done, 2 bad arguments or a bad file (with one line on stderr saying why).
#include <array>
#include <filesystem>
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <span>
#include <string_view>

#include <fmt/format.h>

#include "data/UpgradesStringsParser.h"
#include "framework/log/A.h"
#include "tools/AutomationDocs.h"
#include "tools/BalanceSweep.h"
#include "tools/StageEnemiesGrabber.h"
#include "tools/WeaponIconMaker.h"

namespace {

// The commands return one of these two, except `Balance`, which hands on whatever
// `BalanceSweep::Run` returns; `main` passes the value straight to the shell.
constexpr int kOk = 0;
constexpr int kBadInput = 2;

// One row of the command table. `Run` gets only the words after the command's name, so its
// `arguments[0]` is the first operand, and its return value becomes the exit code. The views don't
// own their text, so rows must point at text that outlives them, as string literals do.
struct Command {
    std::string_view Name;
    std::string_view Arguments;
    std::string_view Summary;
    int (*Run)(std::span<char* const> arguments);
};

int ParseStrings(std::span<char* const> arguments) {
    if (arguments.size() != 1) {
        fmt::print(stderr, "zombie-merge-tool: parse-strings takes one FILE\n");
        return kBadInput;
    }
    const Tarnwick::UpgradesStringsParser::Outcome outcome =
        Tarnwick::UpgradesStringsParser::ParseFile(arguments[0]);
    // Notes go out before `IsOk` is looked at, so they are shown on a failed parse too.
    for (const std::string& note : outcome.Notes) {
        fmt::print(stderr, "zombie-merge-tool: note: {}: {}\n", arguments[0], note);
    }
    if (!outcome.IsOk) {
        fmt::print(stderr, "zombie-merge-tool: {}\n", outcome.Error);
        return kBadInput;
    }
    return kOk;
}

int GrabStageEnemies(std::span<char* const> arguments) {
    if (arguments.size() != 1) {
        fmt::print(stderr, "zombie-merge-tool: grab-stage-enemies takes one LEVEL_FILE\n");
        return kBadInput;
    }
    // The command's log lines go to a terminal, which would show the logger's markup as text.
    Loom::A::stripHtmlTags = true;
    const Tarnwick::StageEnemiesGrabber::Outcome outcome =
        Tarnwick::StageEnemiesGrabber::GrabFile(arguments[0]);
    for (const std::string& note : outcome.Notes) {
        fmt::print(stderr, "zombie-merge-tool: note: {}\n", note);
    }
    if (!outcome.IsOk) {
        fmt::print(stderr, "zombie-merge-tool: {}\n", outcome.Error);
        return kBadInput;
    }
    // The counts go to stdout while notes and errors go to stderr, so redirected output holds only
    // the stage lines.
    for (const Tarnwick::StageEnemiesGrabber::StageGroup& group : outcome.Groups) {
        fmt::print("stage {}: {} zombies\n", group.Stage, group.ZombieCount);
    }
    return kOk;
}

// Without a file, prints the tables; with one (docs/automation.md), rewrites the tables between its
// markers and leaves the rest as it was.
int WriteDocs(std::span<char* const> arguments) {
    if (arguments.empty()) {
        fmt::print("{}\n{}", Tarnwick::AutomationDocs::OptionTable(), Tarnwick::AutomationDocs::CommandTable());
        return kOk;
    }
    if (arguments.size() != 1) {
        fmt::print(stderr, "zombie-merge-tool: docs takes at most one FILE\n");
        return kBadInput;
    }
    // The whole file is held in memory before anything is written, because opening the same path
    // for output below empties it. The input stream lives only inside the `if`/`else`, so it is
    // closed by then. An empty file still counts as read and reaches `Rewrite` as an empty string.
    std::stringstream text;
    if (std::ifstream file(arguments[0]); file) {
        text << file.rdbuf();
    } else {
        fmt::print(stderr, "zombie-merge-tool: {}: cannot read the file\n", arguments[0]);
        return kBadInput;
    }
    const Tarnwick::AutomationDocs::Outcome outcome = Tarnwick::AutomationDocs::Rewrite(text.str());
    if (!outcome.IsOk) {
        fmt::print(stderr, "zombie-merge-tool: {}: {}\n", arguments[0], outcome.Error);
        return kBadInput;
    }
    // When the tables are already up to date the file isn't opened for writing, so its
    // modification time stays as it was.
    if (outcome.Text != text.str()) {
        std::ofstream(arguments[0], std::ios::binary) << outcome.Text;
    }
    return kOk;
}

int WeaponIcons(std::span<char* const> arguments) {
    if (arguments.size() > 1) {
        fmt::print(stderr, "zombie-merge-tool: weapon-icons takes at most one CONTENT_DIR\n");
        return kBadInput;
    }
    // Set before `Make`, so that it covers what is logged while the icons are drawn.
    Loom::A::stripHtmlTags = true;
    const Tarnwick::WeaponIconMaker::Outcome outcome =
        Tarnwick::WeaponIconMaker::Make(arguments.empty() ? ZM_SOURCE_CONTENT_DIR : arguments[0]);
    if (!outcome.IsOk) {
        fmt::print(stderr, "zombie-merge-tool: weapon-icons: {}\n", outcome.Error);
        return kBadInput;
    }
    // Reached only on success: after a failure just the error is printed, even if `Written` holds
    // some paths.
    for (const std::string& written : outcome.Written) {
        fmt::print("{}\n", written);
    }
    return kOk;
}

// The game program sits beside this one in the build's bin/ folder.
std::filesystem::path GameBesideTool() {
    std::error_code error;
    // On Linux this link names the running executable, so the result doesn't depend on the working
    // directory or on how the tool was called: `/b/bin/zombie-merge-tool` gives
    // `/b/bin/zombie-merge`. The `error` overload reports a failed read without throwing, and the
    // bare program name is used then.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path("zombie-merge") : self.parent_path() / "zombie-merge";
}

int Balance(std::span<char* const> arguments) {
    Tarnwick::BalanceSweep::Settings settings;
    settings.game = GameBesideTool();
    // The path is joined from adjacent literals at compile time, so the macro must expand to a
    // quoted string.
    settings.plotScript = ZM_SOURCE_TOOLS_DIR "/balance_plots.py";
    const std::vector<std::string> words(arguments.begin(), arguments.end());
    // `Parse` fills `settings` in place and returns its complaint; an empty string means the words
    // were accepted.
    if (std::string problem = Tarnwick::BalanceSweep::Parse(words, settings); !problem.empty()) {
        fmt::print(stderr, "zombie-merge-tool: {}\n", problem);
        return kBadInput;
    }
    return Tarnwick::BalanceSweep(std::move(settings)).Run();
}

// Rows appear in the usage text in this order. The count is kept by hand: a sixth row doesn't
// compile until it is raised, and a count above the number of rows would add an entry with an
// empty name and a null `Run`, which an empty argument would match.
constexpr std::array<Command, 5> kCommands{{
    {"parse-strings", "FILE", "rebuild an UpgradesController file's tables from its number strings",
     &ParseStrings},
    {"grab-stage-enemies", "LEVEL_FILE", "hand a level's zombies to its stages by their x along the level",
     &GrabStageEnemies},
    {"docs", "[FILE]", "print the option and script-command tables, or rewrite them in FILE (docs/automation.md)",
     &WriteDocs},
    {"weapon-icons", "[CONTENT_DIR]",
     "draw every weapon's model into its board icon's picture (needs a display: xvfb-run -a)", &WeaponIcons},
    {"balance", "--out DIR [--levels N --seeds N --policies A,B --jobs N --shard K/M] | --merge DIR... --out DIR",
     "play headless autoplay campaigns, one process each, and write attempts.csv, summary.md and plots (docs/balance.md)",
     &Balance},
}};

// The caller picks the stream: stdout when help was asked for, stderr when the command is missing.
void PrintUsage(std::FILE* stream) {
    fmt::print(stream, "usage: zombie-merge-tool COMMAND [ARGUMENTS]\n");
    for (const Command& command : kCommands) {
        fmt::print(stream, "  {} {}  {}\n", command.Name, command.Arguments, command.Summary);
    }
}

int Run(const Command& command, std::span<char* const> arguments) {
    // The commands check what they read; this is the last line of defence, so that no input ends
    // the program with an abort and a half-written message.
    try {
        return command.Run(arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zombie-merge-tool: {}: {}\n", command.Name, error.what());
        return kBadInput;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The program's own name is element 0, so `zombie-merge-tool docs a.md` has size 3, `name` is
    // `docs`, and `subspan(2)` holds just `a.md`. The size check below must come first, since both
    // `arguments[1]` and `subspan(2)` need at least two elements; with exactly two, the command
    // gets an empty span.
    const std::span<char* const> arguments(argv, static_cast<std::size_t>(argc));
    if (arguments.size() < 2) {
        PrintUsage(stderr);
        return kBadInput;
    }
    const std::string_view name = arguments[1];
    // Help is recognised only as the first word; in `docs --help` the second word goes to
    // `WriteDocs` as a file name.
    if (name == "--help" || name == "-h") {
        PrintUsage(stdout);
        return kOk;
    }
    for (const Command& command : kCommands) {
        if (command.Name == name) {
            return Run(command, arguments.subspan(2));
        }
    }
    fmt::print(stderr, "zombie-merge-tool: unknown command \"{}\"; --help lists the commands\n", name);
    return kBadInput;
}
