/*
 * Turns the command line into Options and prints the help, both driven by one table of rows. Parse
 * finds the row for each argument, takes a value if the row names one, and lets the row's apply
 * function test and store it. After the last argument it runs the rows' check functions, which
 * judge options in combination. The first problem ends parsing with an error text. The table is
 * built on first use and shared by Rows, Find, Parse and Help.
 */
#include "app/OptionTable.h"

#include "app/AutoplayPolicy.h"

#include "engine/content/EnumNames.h"
#include "engine/time/Time.h"
#include "framework/log/Verbosity.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>
#include <optional>
#include <type_traits>

namespace app {
namespace {

// In seconds. The --dt row spells this limit out in its texts, so a change here has to be made
// there too.
constexpr double kShortestFrameTime = 0.0001;
// Both side limits are inclusive. The --screen row formats them into its texts, so those follow a
// change by themselves.
constexpr int kMinScreenSide = 16;
constexpr int kMaxScreenSide = 16384;
// --help's first column: "  --gallery-page N|all   the gallery's ..."
constexpr std::size_t kSynopsisWidth = 22;

// Succeeds only if the whole text is one number that fits T: "12" passes, while "12x", " 12",
// "+12" and the empty text fail. For an int, "2.5" fails too, because reading stops at the point.
// The decimal sign is a point whatever the locale.
template <class T>
bool ParseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end;
}

// Gives the number type to parse for a field: the field's own type, or the type inside an
// optional. The parser needs a plain number to write into.
template <class T>
struct ValueOf {
    using Type = T;
};
// Lets SetCount serve optional fields. Storing a number makes the optional hold a value, so a
// later check can tell "given as 0" from "not given".
template <class T>
struct ValueOf<std::optional<T>> {
    using Type = T;
};

// The kinds of values. Each takes the option's field as its template argument.
template <auto Member>
bool SetFlag(const std::string&, Options& options) {
    // A flag has no value, so the text is ignored and nothing can be refused. Giving the flag
    // twice changes nothing.
    options.*Member = true;
    return true;
}

// Takes any text as it is, so rows using it need no "expected" text. Parse has already refused an
// empty value, which is why an empty field can stand for "not given" in the checks.
template <auto Member>
bool SetText(const std::string& value, Options& options) {
    options.*Member = value;
    return true;
}

// A non-negative whole number, into a number or an optional one.
template <auto Member>
bool SetCount(const std::string& value, Options& options) {
    using Field = std::remove_cvref_t<decltype(options.*Member)>;
    // Parsed into a local first, so a refused value leaves the option untouched.
    typename ValueOf<Field>::Type number{};
    if (!ParseNumber(value, number)) {
        return false;
    }
    // Compiled for signed fields alone. For an unsigned one the parser does not accept a minus
    // sign, so "-1" has failed above already.
    if constexpr (std::is_signed_v<decltype(number)>) {
        if (number < 0) {
            return false;
        }
    }
    options.*Member = number;
    return true;
}

template <auto Member>
bool SetOnOff(const std::string& value, Options& options) {
    // The two words are matched exactly; "On", "1" or "true" are refused.
    if (value != "on" && value != "off") {
        return false;
    }
    options.*Member = value == "on";
    return true;
}

bool SetFrameTime(const std::string& value, Options& options) {
    // The clock clamps longer frames, so a longer --dt would not be the frame time the run gets; a
    // frame far shorter than any display's would keep game time from moving (1e-50 is 0 as a float).
    double seconds = 0;
    // Written as a negated >= so that "nan", which the parser accepts as a number, is refused too:
    // every comparison with it is false. The upper limit is compared after rounding to float, the
    // precision the run uses, so a decimal spelling of the limit that rounds to the same float
    // still passes. 0.0001 is accepted, 0.00005 is not.
    if (!ParseNumber(value, seconds) || !(seconds >= kShortestFrameTime) ||
        static_cast<float>(seconds) > engine::Time::kMaximumDeltaTime) {
        return false;
    }
    options.frameTime = static_cast<float>(seconds);
    // Records that the frame time was asked for, which the value alone cannot show when it equals
    // the default.
    options.fixedFrameTime = true;
    return true;
}

// A number from `Least` up, into a float field.
template <auto Member, int Least>
bool SetNumberFrom(const std::string& value, Options& options) {
    // Parsed and range-checked as a double, then narrowed, so the limits are tested on the number
    // as typed.
    double number = 0;
    // The parser accepts "inf" and "nan", hence the finite test. Both limits are inclusive: with
    // Least 1, as for --aim-speed, 1 passes and 0.5 does not; with Least 0, as for --reaction, 0
    // passes.
    if (!ParseNumber(value, number) || !std::isfinite(number) || number < Least || number > 1e6) {
        return false;
    }
    options.*Member = static_cast<float>(number);
    return true;
}

bool SetScreen(const std::string& value, Options& options) {
    // Splits at the first lowercase x: "540x960" gives 540 and 960. In "540x960x2" the second part
    // is "960x2", which is not a number, so the whole is refused.
    const std::size_t x = value.find('x');
    if (x == std::string::npos) {
        return false;
    }
    int width = 0;
    int height = 0;
    if (!ParseNumber(value.substr(0, x), width) || !ParseNumber(value.substr(x + 1), height)) {
        return false;
    }
    // Catches zero and negative sides as well, which the number parser lets through: "0x960" is
    // refused here.
    if (width < kMinScreenSide || height < kMinScreenSide || width > kMaxScreenSide || height > kMaxScreenSide) {
        return false;
    }
    options.screen = {width, height};
    return true;
}

bool SetVerbosity(const std::string& value, Options& options) {
    // The name is tested against the enum, but it is the text that is stored.
    if (!engine::FromName<Loom::Verbosity>(value)) {
        return false;
    }
    options.verbosity = value;
    return true;
}

bool SetGalleryPage(const std::string& value, Options& options) {
    // Page 0 stands for "all side by side". Typing 0 is refused below, so it can be reached by the
    // word alone.
    if (value == "all") {
        options.galleryPage = 0;
    } else if (!ParseNumber(value, options.galleryPage) || options.galleryPage < 1) {
        return false;
    }
    // Naming a page turns the gallery on, so --gallery need not be given as well.
    options.gallery = true;
    return true;
}

// Like every row check, it runs whether or not its option was given, so it must return an empty
// text when the option is absent. An empty text means no problem.
std::string CheckPlayNeedsCheck(const Options& options) {
    return options.play && !options.checkContent ? "option --play plays the levels for --check-content: it needs "
                                                   "--check-content"
                                                 : std::string();
}

std::string CheckStopNeedsDeveloper(const Options& options) {
    // The optional holds a value once the option was given, even as 0, so a missing --developer is
    // reported first.
    if (options.stopAfterCommit && !options.developer) {
        return "option --stop-after-commit is a developer aid: it needs --developer";
    }
    // SetCount has refused negative numbers, so 0 is the one value that can arrive here, and the
    // message can name it outright.
    if (options.stopAfterCommit && *options.stopAfterCommit < 1) {
        return "option --stop-after-commit: expected a commit number from 1, got \"0\"";
    }
    return {};
}

std::string CheckScreenshotHasWindow(const Options& options) {
    // Judged after all arguments are read, so the two options conflict in either order.
    if (options.headless && !options.screenshotPath.empty()) {
        return "option --screenshot needs the window: it cannot go with --headless";
    }
    return {};
}

bool SetAutoplay(const std::string& value, Options& options) {
    // The policy table decides which names exist. The "expected" text of the --autoplay row lists
    // them by hand and has to follow a change there.
    if (AutoplayPolicy::Find(value) == nullptr) {
        return false;
    }
    options.autoplay = value;
    return true;
}

// A whole number from 1, into a count field.
template <auto Member>
bool SetPositive(const std::string& value, Options& options) {
    // Read as a wide whole number, so "0", "-3" and "2.5" are all refused before the field is
    // touched.
    long long number = 0;
    if (!ParseNumber(value, number) || number < 1) {
        return false;
    }
    options.*Member = number;
    return true;
}

std::string CheckAutoplay(const Options& options) {
    // Without a policy, its companion options would have no effect, so giving one is an error
    // instead of being ignored. The two counts are seen as given when they differ from those of a
    // fresh Options, the log when its path is not empty.
    if (options.autoplay.empty()) {
        const bool tuned = options.autoplayLevels != Options{}.autoplayLevels ||
                           options.autoplayAttempts != Options{}.autoplayAttempts || !options.autoplayLog.empty();
        return tuned ? "options --levels, --autoplay-attempts and --autoplay-log go with --autoplay" : "";
    }
    // Script and autoplay would both drive the game, so one run takes one of them.
    if (!options.scriptPath.empty()) {
        return "option --autoplay plays the game itself: it cannot go with --script";
    }
    // A headless run needs no --developer; a run in a window does.
    if (!options.headless && !options.developer) {
        return "option --autoplay in a window is a developer aid: it needs --developer (or use --headless)";
    }
    return {};
}

// The rows, in the order --help and the docs list them.
std::vector<OptionRow> MakeRows() {
    using O = Options;
    // An empty value marks a flag; otherwise it is the placeholder shown in the help, and Parse
    // takes one more argument. The expected text completes "expected ..., got ..." and is needed
    // where apply can refuse. A line break in the help text starts a new line in the second
    // column. Fields left out keep their defaults.
    std::vector<OptionRow> rows = {
        {.name = "--help", .apply = &SetFlag<&O::help>, .help = "this text", .docs = "the list of options",
         .alias = "-h"},
        {.name = "--help-script",
         .apply = &SetFlag<&O::helpScript>,
         .help = "the script commands (docs/automation.md)",
         .docs = "the list of script commands (the table below)"},
        {.name = "--check-content",
         .apply = &SetFlag<&O::checkContent>,
         .help = "read every content file, template and scene, print every problem,\nexit 2 if there is an error",
         .docs = "read every content file, template and scene, print every problem and exit: 2 if there is an "
                 "error, else 0"},
        {.name = "--play",
         .apply = &SetFlag<&O::play>,
         .help = "with --check-content: also play every level headless with the fight hand\nand name any "
                 "that cannot be won or lost",
         .docs = "with `--check-content`: when the content checks clean, also play every level of the list once, "
                 "headless, with the fight hand (`fight`) from a save at that level with its expected weapon, "
                 "and name every level that ends neither won nor lost (the fight stalls for 30 s, or no end "
                 "within 600 s of game time); exit status 2 if there is one",
         .check = &CheckPlayNeedsCheck},
        {.name = "--headless",
         .apply = &SetFlag<&O::headless>,
         .help = "no window; a fixed frame time, so runs repeat exactly",
         .docs = "no window, no display needed; every frame lasts exactly `--dt` seconds. Without a display the "
                 "game says so in one line and runs headless"},
        {.name = "--dt",
         .value = "SECONDS",
         .apply = &SetFrameTime,
         .expected = "seconds from 0.0001 to 1/3 (the longest frame the clock runs)",
         .help = "frame time of the headless mode (default 1/60, at most 1/3); in a\nwindow, every frame lasts "
                 "exactly that long and frames run unpaced",
         .docs = "frame time of the headless mode (default 1/60; from 0.0001 to 1/3, the longest frame the game "
                 "clock runs: anything else is refused, exit status 2); given in a window, every frame lasts "
                 "exactly that long and frames run unpaced (repeatable screenshots)"},
        {.name = "--aim-speed",
         .value = "PIXELS",
         .apply = &SetNumberFrom<&O::aimSpeed, 1>,
         .expected = "pixels a second, at least 1",
         .help = "finger speed of `aim`, `aim-at` and `fight`, pixels a second on a\n540-pixel-wide screen, "
                 "scaled with the width (default 1500)",
         .docs = "how fast the script's fight hand (`aim`, `aim-at`, `fight`) drags: pixels a second on a "
                 "540-pixel-wide screen, scaled with the screen's width (default 1500, a brisk human drag)"},
        {.name = "--reaction",
         .value = "SECONDS",
         .apply = &SetNumberFrom<&O::reaction, 0>,
         .expected = "seconds, at least 0",
         .help = "seconds `fight` waits after picking a new target before it aims (default 0.4)",
         .docs = "the seconds `fight` waits after it picks a new target before its finger moves (default 0.4)"},
        {.name = "--autoplay",
         .value = "POLICY",
         .apply = &SetAutoplay,
         .expected = "novice, average or skilled",
         .help = "play the whole loop as POLICY (novice, average, skilled) through the\nfinger's paths; "
                 "headless, or in a window with --developer",
         .docs = "play the game's whole loop as the player POLICY (`novice`, `average` or `skilled`, fixed in "
                 "src/app/AutoplayPolicy.cpp): START, the merge board, the fight (the fight hand with the "
                 "policy's reaction, aim noise, speed, aimed part and target order), victory or defeat, the next "
                 "level or the retry, all by taps and drags on what the screen shows; deterministic for a seed. "
                 "Headless, or in a window with `--developer`; not with `--script`. Ends once `--levels` are "
                 "won, a level is lost `--autoplay-attempts` times or a fight or screen is stuck for 30 s "
                 "(exit status 0 in each case)",
         .check = &CheckAutoplay},
        {.name = "--levels",
         .value = "N",
         .apply = &SetPositive<&O::autoplayLevels>,
         .expected = "a whole number from 1",
         .help = "with --autoplay: the levels to win before it stops (default 30)",
         .docs = "with `--autoplay`: the levels to win before it stops (default 30)"},
        {.name = "--autoplay-attempts",
         .value = "N",
         .apply = &SetPositive<&O::autoplayAttempts>,
         .expected = "a whole number from 1",
         .help = "with --autoplay: stop after losing one level N times (default 6)",
         .docs = "with `--autoplay`: stop after losing one level N times (default 6)"},
        {.name = "--autoplay-log",
         .value = "FILE",
         .apply = &SetText<&O::autoplayLog>,
         .help = "with --autoplay: write one JSON line per level attempt to FILE",
         .docs = "with `--autoplay`: one JSON line per level attempt to FILE (policy, seed, level, "
                 "displayLevel, levelIndex, scene, attempt, result `won`/`lost`/`soft-lock`, stageSeconds, "
                 "coinsBefore, coinsAfter, purchases, price, couldBuy, emptyCells, best, bestName, killed, "
                 "zombies, health, maxHealth, seconds, softLock); without it the lines go to the log"},
        {.name = "--seed",
         .value = "N",
         .apply = &SetCount<&O::seed>,
         .expected = "a non-negative integer",
         .help = "seed of the random numbers (default 1)",
         .docs = "seed of the game's random numbers (default 1)"},
        {.name = "--data-dir",
         .value = "DIR",
         .apply = &SetText<&O::dataDir>,
         .help = "where save.db and game.log live\n(default $XDG_DATA_HOME/zombie-merge or "
                 "~/.local/share/zombie-merge)",
         .docs = "where `save.db`, `game.log`, the analytics outbox `analytics.jsonl` and the user's "
                 "`settings.json` (the ad SDK key, `\"adSdkKey\"`; `$ZM_AD_SDK_KEY` wins) live (default "
                 "`$XDG_DATA_HOME/zombie-merge`, else `~/.local/share/zombie-merge`); the previous run's log "
                 "is kept as `game.log.1`"},
        {.name = "--content",
         .value = "DIR",
         .apply = &SetText<&O::contentDir>,
         .help = "the content folder (default: the one the game was built from)",
         .docs = "the content folder (default: the `content/` folder the game was built from)"},
        {.name = "--screen",
         .value = "WxH",
         .apply = &SetScreen,
         .expected = fmt::format("WIDTHxHEIGHT such as 540x960, each side {} to {} pixels", kMinScreenSide,
                                 kMaxScreenSide),
         .help = "screen size in pixels (default 540x960)",
         .docs = fmt::format("screen size in pixels, each side {} to {} (default 540x960, the portrait phone "
                             "shape)",
                             kMinScreenSide, kMaxScreenSide)},
        {.name = "--fullscreen",
         .apply = &SetFlag<&O::fullscreen>,
         .help = "fill the screen instead of opening a window",
         .docs = "fill the screen instead of opening a 540x960 window"},
        {.name = "--vsync",
         .value = "on|off",
         .apply = &SetOnOff<&O::vsync>,
         .expected = "on or off",
         .help = "wait for the display's refresh when showing a frame (default on)",
         .docs = "wait for the display's refresh when showing a frame (default on)"},
        {.name = "--screenshot",
         .value = "FILE",
         .apply = &SetText<&O::screenshotPath>,
         .help = "write the last frame drawn as a PNG when the program stops",
         .docs = "write the last frame drawn as a PNG when the program stops (not with `--headless`, which "
                 "draws nothing)",
         .check = &CheckScreenshotHasWindow},
        {.name = "--frames",
         .value = "N",
         .apply = &SetCount<&O::frames>,
         .expected = "a non-negative integer",
         .help = "stop after N frames (a script may run longer)",
         .docs = "stop after N frames; with a script, the program runs the script to its end and then on to N "
                 "frames if it has run fewer"},
        {.name = "--script",
         .value = "FILE",
         .apply = &SetText<&O::scriptPath>,
         .help = "run the commands of FILE (docs/automation.md, --help-script)",
         .docs = "run the commands of FILE, below"},
        {.name = "--dump-state",
         .value = "FILE",
         .apply = &SetText<&O::dumpStatePath>,
         .help = "write the game's state as JSON when the program stops",
         .docs = "write the state (below) when the program stops"},
        {.name = "--verbosity",
         .value = "LEVEL",
         .apply = &SetVerbosity,
         .expected = "None, Verbose, Normal, ErrorsAndWarnings or Errors",
         .help = "None, Verbose, Normal, ErrorsAndWarnings or Errors",
         .docs = "`None`, `Verbose`, `Normal`, `ErrorsAndWarnings` or `Errors`: the bootstrap's `verbosity` "
                 "setting, which the game copies into its logger at start"},
        {.name = "--gallery",
         .apply = &SetFlag<&O::gallery>,
         .help = "instead of the game, show every template for an art review",
         .docs = "the art review instead of the game (below)"},
        {.name = "--gallery-page",
         .value = "N|all",
         .apply = &SetGalleryPage,
         .expected = "a page number from 1, or all",
         .help = "the gallery's page to show (default 1), or all side by side\n(with --screen 2160x960 for four "
                 "pages); implies --gallery",
         .docs = "the gallery's page to show, from 1 (default 1), or `all` side by side; implies `--gallery`; a "
                 "page the gallery does not have is exit status 2"},
        {.name = "--developer",
         .apply = &SetFlag<&O::developer>,
         .help = "allow the developer aids (--stop-after-commit; in a window the keys\nspace, 1, e and F5; a "
                 "failed assertion stops in an attached debugger)",
         .docs = "allow the developer aids that a player must not reach by accident (`--stop-after-commit`; in a "
                 "window the developer keys space, `1`, `e` and F5, which headless runs and scripts always have; "
                 "a failed assertion stops in an attached debugger, which a release build otherwise never asks "
                 "for)"},
        {.name = "--stop-after-commit",
         .value = "N",
         .apply = &SetCount<&O::stopAfterCommit>,
         .expected = "a commit number from 1",
         .help = "with --developer: stop dead right after the Nth commit to save.db\n(exit status 5; no "
                 "flush, no dump, no exit handler)",
         .docs = "a developer aid (needs `--developer`): the process stops dead right after its Nth commit to "
                 "`save.db` (the Nth save point that wrote something, counted from 1): one line \"stopped after "
                 "commit N\" on standard error, exit status 5, no flush, no dump, no screenshot, no exit "
                 "handler, as if the power went. For proving that every commit leaves a save the game goes on "
                 "from",
         .check = &CheckStopNeedsDeveloper},
    };
    return rows;
}

}  // namespace

const std::vector<OptionRow>& OptionTable::Rows() {
    // Built once, on the first call, and never changed afterwards, so the row pointers that Find
    // returns stay valid while the program runs.
    static const std::vector<OptionRow> rows = MakeRows();
    return rows;
}

// Names match in full and in exact case; there are no shortened forms and no "--name=value".
// Returns null for an unknown name.
const OptionRow* OptionTable::Find(std::string_view name) {
    for (const OptionRow& row : Rows()) {
        // The alias has to be non-empty, or an empty argument would match the first row that has
        // none and quietly set that option.
        if (row.name == name || (!row.alias.empty() && row.alias == name)) {
            return &row;
        }
    }
    return nullptr;
}

// On an error the options hold whatever was stored before it, so the error has to be looked at
// first. An option given twice keeps its last value: "--seed 1 --seed 2" runs with 2.
Options::Result OptionTable::Parse(const std::vector<std::string>& arguments) {
    Options::Result result;
    Options& options = result.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        const OptionRow* row = Find(name);
        if (row == nullptr) {
            result.error = fmt::format("unknown option \"{}\" (see --help)", name);
            return result;
        }
        // Fresh for each argument, so a flag's apply gets an empty text and not the value of the
        // option before it.
        std::string value;
        if (!row->value.empty()) {
            // Only a missing argument is caught. One that looks like an option is taken as the
            // value: in "--data-dir --headless" the folder is "--headless".
            if (i + 1 >= arguments.size()) {
                result.error = fmt::format("option {} needs a value", name);
                return result;
            }
            // Steps the loop's own index, so the value is not read again as an option name. The
            // name above refers to its own element and stays right for the messages.
            value = arguments[++i];
            // An empty path would silently mean the default or the working folder.
            if (value.empty()) {
                result.error = fmt::format("option {}: the value is empty", name);
                return result;
            }
        }
        if (!row->apply(value, options)) {
            result.error = fmt::format("option {}: expected {}, got \"{}\"", name, row->expected, value);
            return result;
        }
    }
    // A second pass, once every option is known, so the order on the command line does not matter:
    // "--play --check-content" is as good as the reverse. Rows are checked in table order, and the
    // first problem found is the one reported.
    for (const OptionRow& row : Rows()) {
        if (row.check == nullptr) {
            continue;
        }
        if (std::string problem = row.check(options); !problem.empty()) {
            result.error = std::move(problem);
            return result;
        }
    }
    return result;
}

// The left column of the help: "--headless" for a flag, "--seed N" for an option with a value.
// Aliases are not shown.
std::string OptionTable::Synopsis(const OptionRow& row) {
    return row.value.empty() ? std::string(row.name) : fmt::format("{} {}", row.name, row.value);
}

// Prints each row's synopsis with the first line of its help beside it, then any further lines
// indented to the same column.
std::string OptionTable::Help() {
    std::string help = "usage: zombie-merge [options]\n";
    for (const OptionRow& row : Rows()) {
        std::string_view text = row.help;
        // Without a line break, find gives npos and substr takes the whole text.
        std::string_view first = text.substr(0, text.find('\n'));
        // The synopsis is padded to 22 characters. A longer one would not be cut but would push
        // its text to the right; the longest at present, "--stop-after-commit N", has 21.
        help += fmt::format("  {:<{}} {}\n", Synopsis(row), kSynopsisWidth, first);
        // The line is shorter than the text just when a line break follows it. The step below
        // drops the line and that break, so the text shrinks on each turn and the loop ends.
        while (first.size() < text.size()) {
            text.remove_prefix(first.size() + 1);
            first = text.substr(0, text.find('\n'));
            // An empty text padded to 25 characters: the two leading spaces, the 22 of the
            // synopsis and the space after it.
            help += fmt::format("{:{}}{}\n", "", kSynopsisWidth + 3, first);
        }
    }
    return help;
}

}  // namespace app
