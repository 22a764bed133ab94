/*
 * Turns the words of one script line into a filled ScriptCommand, driven by one row of data per
 * command. Parse finds the row by name, counts the words against its arguments, then lets each
 * argument in turn read its words and store the value through a pointer to a ScriptCommand field.
 * Arguments left out at the end get their fallback, and a row's own check runs last. Problems come
 * back as text, an empty text meaning success. Synopsis, Help and the refusal messages are built
 * from the same rows, so usage texts and parsing share one source.
 */
#include "app/ScriptCommandTable.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>
#include <limits>
#include <span>

namespace app {
namespace {

using Type = ScriptCommand::Type;
using Kind = ScriptArgument::Kind;

// The bounds of `screen`, as those of --screen.
constexpr int kSmallestScreen = 16;
// The help and effect texts of the `screen` row spell out 16 and 16384 by hand, so a change to
// either bound has to be made there too.
constexpr int kLargestScreen = 16384;
// Words echoed in a message are cut to this many bytes, so a huge bad token stays one readable line.
constexpr std::size_t kLongestEcho = 40;
// A drag is played as one pointer move a frame, queued up front.
constexpr double kLongestDragSeconds = 60.0;
// The synopsis column of --help-script.
constexpr std::size_t kSynopsisWidth = 26;

// The whole word has to be the number: from_chars stops at the first character it cannot use, so
// "12x" leaves `ptr` before `end` and is refused, as is "1.5" for a whole number. An empty word, a
// leading space or a leading '+' fails at once, and a value too large for T comes back as an error
// instead of wrapping. The locale plays no part, so the decimal mark is a point.
template <class T>
bool ParseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end;
}

// The general seconds range goes up to a day, which would queue a huge number of pointer moves,
// hence this tighter limit for `drag`. words[3] exists whenever the limit is passed: the words are
// drag, NODE, NODE, SECONDS, and with SECONDS left out the default of 0.3 stays below 60.
std::string CheckDragLength(const ScriptCommand& command, const std::vector<std::string>& words) {
    if (command.seconds > kLongestDragSeconds) {
        return fmt::format("drag: a drag lasts at most {} s, got \"{}\"", kLongestDragSeconds,
                           ScriptCommandTable::Echo(words[3]));
    }
    return {};
}

// The rows, in the order --help-script and the docs list them. `effect` and `runsFrames` are the
// docs' columns (markdown); `help` is the terminal's line.
std::vector<ScriptCommandRow> MakeRows() {
    using C = ScriptCommand;
    // Designated initializers have to follow the field order of ScriptCommandRow, so `.takes`
    // comes after `.runsFrames` and `.check` last; a field left out keeps its default from the
    // header. The slot chosen here is a contract with the runner, which reads the same field back:
    // `drag` has its nodes in `name` and `target`, and `aim-at` uses those two for TARGET and
    // PART. Optional arguments stand at the end of a row, because words are handed out from left
    // to right.
    std::vector<ScriptCommandRow> rows = {
        {.name = "frames",
         .type = Type::Frames,
         .arguments = {IntegerArgument("N", &C::count, 0, std::numeric_limits<long long>::max(), "a frame count")},
         .help = "run N frames",
         .runsFrames = "yes",
         .takes = "a frame count"},
        {.name = "wait",
         .type = Type::Wait,
         .arguments = {SecondsArgument("SECONDS", &C::seconds)},
         .help = "run frames until SECONDS of game time have passed",
         .effect = "run frames until SECONDS of game time have passed (the time scale stretches it)",
         .runsFrames = "yes"},
        {.name = "down",
         .type = Type::Down,
         .arguments = {PositionArgument(&C::position)},
         .help = "the primary pointer goes down at (X, Y), pixels from the bottom-left",
         .effect = "the primary pointer goes down at (X, Y)",
         .runsFrames = "no"},
        {.name = "move",
         .type = Type::Move,
         .arguments = {PositionArgument(&C::position)},
         .help = "the pointer moves to (X, Y)",
         .runsFrames = "no"},
        {.name = "up",
         .type = Type::Up,
         .arguments = {PositionArgument(&C::position)},
         .help = "the pointer is released at (X, Y)",
         .runsFrames = "no"},
        {.name = "key",
         .type = Type::Key,
         .arguments = {KeyArgument(&C::key)},
         .help = "the key goes down in the next frame and up in the one after (space, 1, e, escape, ...)",
         .effect = "the key goes down in the next frame and up in the frame after (`space`, `1`, `e`, "
                   "`escape`, `return`, `f1`, …)",
         .runsFrames = "no",
         .takes = "a key name"},
        {.name = "hold",
         .type = Type::Hold,
         .arguments = {SecondsArgument("SECONDS", &C::seconds)},
         .help = "the pointer stays down while SECONDS of game time pass",
         .effect = "the pointer stays down (pressed at its last position if it was up) while SECONDS of game "
                   "time pass",
         .runsFrames = "yes"},
        {.name = "dump",
         .type = Type::Dump,
         .arguments = {WordArgument("FILE", &C::path)},
         .help = "write the state now",
         .runsFrames = "no",
         .takes = "a file name"},
        {.name = "screenshot",
         .type = Type::Screenshot,
         .arguments = {WordArgument("FILE", &C::path)},
         .help = "write the last frame drawn as a PNG now (in a window)",
         .effect = "write the last frame drawn as a PNG now, so one run can take several pictures; in a "
                   "headless run, which draws nothing, the script stops with exit status 2",
         .runsFrames = "no",
         .takes = "a file name"},
        {.name = "until",
         .type = Type::Until,
         .arguments = {WordArgument("NAME", &C::name),
                       SecondsArgument("TIMEOUT", &C::seconds).Optional(C::kDefaultUntilTimeout)},
         .help = "run frames until the condition NAME holds; exit 3 after TIMEOUT s (default 60)",
         .effect = "run frames until the condition NAME holds (none if it holds already); after TIMEOUT "
                   "seconds of game time (default 60) the program stops with exit status 3. An unknown NAME "
                   "is a script error",
         .runsFrames = "yes"},
        {.name = "tap",
         .type = Type::Tap,
         .arguments = {WordArgument("NODE", &C::name)},
         .help = "press on the centre of the visible UI node NODE, release in the frame after",
         .effect = "press on the screen centre of the visible UI node NODE in the next frame, release in the "
                   "frame after",
         .runsFrames = "yes (2)",
         .takes = "a node name"},
        {.name = "drag",
         .type = Type::Drag,
         .arguments = {WordArgument("NODE", &C::name), WordArgument("NODE", &C::target),
                       SecondsArgument("SECONDS", &C::seconds).Optional(C::kDefaultDragSeconds)},
         .help = "press on the first node, move to the second over SECONDS (default 0.3), release",
         .effect = "press on the first node's centre, move in even steps, one a frame, to the second's over "
                   "SECONDS (default 0.3; steps of `--dt`, so 0.3 s is 18 frames at 1/60), release in the "
                   "frame after",
         .runsFrames = "yes",
         .check = &CheckDragLength},
        {.name = "pause",
         .type = Type::Pause,
         .arguments = {OnOffArgument(&C::paused)},
         .help = "the application goes to the background (on) or comes back (off)",
         .effect = "the application goes to the background or comes back: the engine's pause event (the "
                   "storage flushes on `on`), as when the window loses or regains focus",
         .runsFrames = "no, at once",
         .takes = "on or off"},
        {.name = "screen",
         .type = Type::Screen,
         .arguments = {ScreenSizeArgument(&C::screen)},
         .help = "the screen becomes W x H pixels (16 to 16384) in the next frame",
         .effect = "the screen becomes W x H pixels in the next frame (16 to 16384): the engine's screen-size "
                   "event. In a window it holds until the window's own size changes",
         .runsFrames = "no"},
        // A player's hand in a fight (FightRunner): it sees the screen and drags as a finger does.
        {.name = "aim",
         .type = Type::Aim,
         .arguments = {PositionArgument(&C::position)},
         .help = "drag until what the screen shows at (X, Y) is under the ring (or a limit holds the view)",
         .effect = "the finger goes down and drags, at `--aim-speed`, until what the screen showed at (X, Y) "
                   "when the command began is under the ring's centre, or a limit of the view stops it (not an "
                   "error); then it lifts",
         .runsFrames = "yes"},
        {.name = "aim-at",
         .type = Type::AimAt,
         .arguments = {OneOfArgument("TARGET", {"nearest", "attacker", "exploder"}, &C::name),
                       OneOfArgument("PART", {"head", "torso"}, &C::target).Optional(),
                       SecondsArgument("SECONDS", &C::seconds).Optional(C::kNoTimeLimit)},
         .help = "keep the ring on a zombie's PART (default torso), finger down, until it dies or SECONDS pass",
         .effect = "TARGET `nearest` (the nearest awake zombie on the screen), `attacker` (one hitting the "
                   "character, else the nearest) or `exploder` (the nearest exploding kind, else the nearest); "
                   "PART `head` or `torso` (the default; give it when SECONDS follows). The view follows the "
                   "zombie with the finger down, so the character fires, until it dies or SECONDS pass",
         .runsFrames = "yes"},
        {.name = "fight",
         .type = Type::Fight,
         .arguments = {SecondsArgument("SECONDS", &C::seconds).Optional(C::kNoTimeLimit)},
         .help = "fight as a player: pick, react, aim and fire until the level ends or the board opens",
         .effect = "picks a target as `aim-at attacker` does, waits `--reaction` seconds, aims at its torso "
                   "and fires until it dies, and so on, across the runs between stages; it ends when the level "
                   "is won or lost, a merge board opens, or SECONDS pass. A fight where no zombie is hit, killed "
                   "or comes closer for 30 s of game time is stuck: the script stops there with exit status 6 "
                   "(`script.txt:4: fight: soft-locked: ...`)",
         .runsFrames = "yes"},
        // The developer actions: the game registers them by the command's name (Engine::Actions()).
        {.name = "next-stage",
         .type = Type::Action,
         .help = "developer aid: what a cleared stage does (on to the next stage)",
         .effect = "a developer aid: what a cleared stage does. The level's stage number rises by one and the "
                   "flow enters `CharacterRunState`, which runs the character to that stage's end point and "
                   "then opens the merge board (when the stage has one) or the fight. Refused, as a script "
                   "error (exit status 2), on the last stage, with no level loaded, or while a run is under "
                   "way: `script.txt:9: next-stage: stage 1 is the last stage of the level`",
         .runsFrames = "no, at once"},
        {.name = "win-level",
         .type = Type::Action,
         .help = "developer aid: what clearing the last stage does (the victory)",
         .effect = "a developer aid: what clearing the last stage does. The zombies still standing stop, no "
                   "more join, and the flow enters `WinState`, which saves the win and shows the victory "
                   "panel. Refused with no level loaded or once the level is over",
         .runsFrames = "no, at once"},
        {.name = "lose-level",
         .type = Type::Action,
         .help = "developer aid: the character takes a killing blow (the defeat)",
         .effect = "a developer aid: the character takes a killing blow, so the flow enters `LoseState` as "
                   "after any death in a fight. Refused with no level loaded, once the level is over, or "
                   "while the character cannot die (`IsCanPlayerDead` off)",
         .runsFrames = "no, at once"},
    };
    return rows;
}

// Without a `takes` text the shape is the synopsis minus the name and the space after it: "drag
// NODE NODE [SECONDS]" gives "NODE NODE [SECONDS]". Rows with no arguments have to return before
// that, since their synopsis is the bare name and has no such space to skip.
std::string Shape(const ScriptCommandRow& row) {
    if (!row.takes.empty()) {
        return std::string(row.takes);
    }
    if (row.arguments.empty()) {
        return "no arguments";
    }
    const std::string synopsis = ScriptCommandTable::Synopsis(row);
    return synopsis.substr(row.name.size() + 1);
}

// Joins the words of one argument for a message, each cut on its own, so `down 5 x` is reported as
// got "5 x".
std::string Got(std::span<const std::string> words) {
    std::string got;
    for (const std::string& word : words) {
        if (!got.empty()) {
            got += ' ';
        }
        got += ScriptCommandTable::Echo(word);
    }
    return got;
}

// Whether the words make a value of the argument; stores it when they do.
bool Read(const ScriptArgument& argument, std::span<const std::string> words, ScriptCommand& command) {
    // Each case takes the variant member that belongs to its kind, and std::get throws
    // std::bad_variant_access on any other. The builder functions below keep the two in step by
    // fixing the slot's type for each kind. The caller passes exactly Width() words, which is why
    // words[1] may be read for the two-word kinds.
    switch (argument.kind) {
        case Kind::Integer: {
            long long value = 0;
            // The bounds are kept as doubles, so the value is compared as one. For `frames` the
            // upper bound is the largest long long, which rounds to 2^63 as a double; the word
            // 9223372036854775807 rounds the same way and is accepted, while anything larger has
            // already failed in ParseNumber.
            if (!ParseNumber(words[0], value) || static_cast<double>(value) < argument.least ||
                static_cast<double>(value) > argument.most) {
                return false;
            }
            command.*std::get<long long ScriptCommand::*>(argument.slot) = value;
            return true;
        }
        case Kind::Number: {
            double value = 0;
            // from_chars also reads "nan" and "inf". A NaN would pass both range tests, because
            // every comparison with it is false, so finiteness is tested separately. The range is
            // checked in double before the value is narrowed to float.
            if (!ParseNumber(words[0], value) || !std::isfinite(value) || value < argument.least ||
                value > argument.most) {
                return false;
            }
            command.*std::get<float ScriptCommand::*>(argument.slot) = static_cast<float>(value);
            return true;
        }
        case Kind::Position: {
            float x = 0;
            float y = 0;
            // Both coordinates are read before either is stored, so a bad Y leaves the field as it
            // was. There is no range here: negative and off-screen positions are accepted.
            if (!ParseNumber(words[0], x) || !ParseNumber(words[1], y) || !std::isfinite(x) || !std::isfinite(y)) {
                return false;
            }
            command.*std::get<glm::vec2 ScriptCommand::*>(argument.slot) = {x, y};
            return true;
        }
        case Kind::ScreenSize: {
            int width = 0;
            int height = 0;
            if (!ParseNumber(words[0], width) || !ParseNumber(words[1], height) || width < argument.least ||
                height < argument.least || width > argument.most || height > argument.most) {
                return false;
            }
            command.*std::get<glm::ivec2 ScriptCommand::*>(argument.slot) = {width, height};
            return true;
        }
        case Kind::Key: {
            const auto key = engine::KeyFromName(words[0]);
            if (key) {
                command.*std::get<engine::Key ScriptCommand::*>(argument.slot) = *key;
            }
            return key.has_value();
        }
        case Kind::Word:
            command.*std::get<std::string ScriptCommand::*>(argument.slot) = words[0];
            return true;
        case Kind::OneOf:
            // The match is exact, upper and lower case included: "Head" is not taken for "head".
            for (std::string_view word : argument.words) {
                if (words[0] == word) {
                    command.*std::get<std::string ScriptCommand::*>(argument.slot) = words[0];
                    return true;
                }
            }
            return false;
        case Kind::OnOff:
            if (words[0] != "on" && words[0] != "off") {
                return false;
            }
            command.*std::get<bool ScriptCommand::*>(argument.slot) = words[0] == "on";
            return true;
    }
    return false;
}

// Builds the message for words that Read turned down. It is called right after a failed Read with
// the same words, so words[0] exists.
std::string Refusal(const ScriptCommandRow& row, const ScriptArgument& argument, std::span<const std::string> words) {
    switch (argument.kind) {
        case Kind::Key:
            return fmt::format("{}: unknown key \"{}\"", row.name, ScriptCommandTable::Echo(words[0]));
        // A wrong word gets the same text as a wrong number of words: `pause maybe` answers "pause
        // takes on or off".
        case Kind::OnOff:
            return fmt::format("{} takes {}", row.name, Shape(row));
        default:
            return fmt::format("{}: expected {}, got \"{}\"", row.name, argument.expected, Got(words));
    }
}

// Fills an optional argument that the line left out. The fallback is a double, so it can go to the
// float and long long slots alone; with any other slot the field keeps what the command already
// held. For PART of `aim-at` that means `target` is not touched and the runner supplies the
// default.
void ApplyFallback(const ScriptArgument& argument, ScriptCommand& command) {
    if (const auto* number = std::get_if<float ScriptCommand::*>(&argument.slot)) {
        command.**number = static_cast<float>(argument.fallback);
    } else if (const auto* count = std::get_if<long long ScriptCommand::*>(&argument.slot)) {
        command.**count = static_cast<long long>(argument.fallback);
    }
}

// Sets what all kinds share. `least` and `most` stay 0 here, so a builder whose kind checks a
// range has to set them afterwards, or Read would accept nothing but 0.
ScriptArgument Make(Kind kind, std::string_view placeholder, ScriptArgument::Slot slot, std::string expected) {
    ScriptArgument argument;
    argument.kind = kind;
    argument.placeholder = placeholder;
    argument.slot = slot;
    argument.expected = std::move(expected);
    return argument;
}

}  // namespace

// Returns a changed copy, which lets a row chain it onto a builder. The fallback is not checked
// against `least` and `most`, so it may lie outside what a script can write: the runner takes
// negative seconds as no time limit, while a written SECONDS starts at 0.
ScriptArgument ScriptArgument::Optional(double value) const {
    ScriptArgument argument = *this;
    argument.optional = true;
    argument.fallback = value;
    return argument;
}

ScriptArgument IntegerArgument(std::string_view placeholder, long long ScriptCommand::*slot, long long least,
                               long long most, std::string expected) {
    ScriptArgument argument = Make(Kind::Integer, placeholder, slot, std::move(expected));
    argument.least = static_cast<double>(least);
    argument.most = static_cast<double>(most);
    return argument;
}

ScriptArgument NumberArgument(std::string_view placeholder, float ScriptCommand::*slot, double least, double most) {
    ScriptArgument argument = Make(Kind::Number, placeholder, slot, fmt::format("a number from {} to {}", least, most));
    argument.least = least;
    argument.most = most;
    return argument;
}

ScriptArgument SecondsArgument(std::string_view placeholder, float ScriptCommand::*slot) {
    // Takes the range check from NumberArgument and then replaces its "a number from ..." wording
    // with one that names the unit.
    ScriptArgument argument = NumberArgument(placeholder, slot, 0.0, ScriptCommandTable::kLongestSeconds);
    argument.expected = fmt::format("seconds from 0 to {}", ScriptCommandTable::kLongestSeconds);
    return argument;
}

ScriptArgument PositionArgument(glm::vec2 ScriptCommand::*slot) {
    // One placeholder stands for two words; it is the kind, through Width(), that makes Parse hand
    // over both.
    return Make(Kind::Position, "X Y", slot, "X Y in screen pixels");
}

ScriptArgument ScreenSizeArgument(glm::ivec2 ScriptCommand::*slot) {
    ScriptArgument argument = Make(Kind::ScreenSize, "W H", slot,
                                   fmt::format("W H in pixels ({} to {})", kSmallestScreen, kLargestScreen));
    argument.least = kSmallestScreen;
    argument.most = kLargestScreen;
    return argument;
}

ScriptArgument KeyArgument(engine::Key ScriptCommand::*slot) {
    return Make(Kind::Key, "NAME", slot, "a key name");
}

ScriptArgument WordArgument(std::string_view placeholder, std::string ScriptCommand::*slot) {
    // No `expected` text is needed, because Read accepts whatever word it is given and Refusal is
    // not reached for this kind.
    return Make(Kind::Word, placeholder, slot, {});
}

ScriptArgument OneOfArgument(std::string_view placeholder, std::vector<std::string_view> words,
                             std::string ScriptCommand::*slot) {
    std::string expected;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Nothing goes before the first word, " or " before the last and ", " before the others:
        // {"head", "torso"} gives "head or torso", and the three targets give "nearest, attacker
        // or exploder".
        expected += i == 0 ? "" : i + 1 == words.size() ? " or " : ", ";
        expected += words[i];
    }
    ScriptArgument argument = Make(Kind::OneOf, placeholder, slot, std::move(expected));
    argument.words = std::move(words);
    return argument;
}

ScriptArgument OnOffArgument(bool ScriptCommand::*slot) {
    return Make(Kind::OnOff, "on|off", slot, "on or off");
}

// Built on the first call and constant from then on, so the row pointers that Find returns stay
// valid until the program's statics are destroyed.
const std::vector<ScriptCommandRow>& ScriptCommandTable::Rows() {
    static const std::vector<ScriptCommandRow> rows = MakeRows();
    return rows;
}

// A plain walk through the table with an exact match. If two rows shared a name, the first would
// win; nullptr means there is no such command.
const ScriptCommandRow* ScriptCommandTable::Find(std::string_view name) {
    for (const ScriptCommandRow& row : Rows()) {
        if (row.name == name) {
            return &row;
        }
    }
    return nullptr;
}

// `words` must not be empty, as words[0] is read without a check.
std::string ScriptCommandTable::Parse(const std::vector<std::string>& words, ScriptCommand& command) {
    const ScriptCommandRow* row = Find(words[0]);
    if (row == nullptr) {
        return fmt::format("unknown command \"{}\"", Echo(words[0]));
    }
    return Parse(*row, words, command);
}

std::string ScriptCommandTable::Parse(const ScriptCommandRow& row, const std::vector<std::string>& words,
                                      ScriptCommand& command) {
    // The type, and for an action its name, are stored before the words are checked. Action rows
    // share one type, so the name is what tells the runner which action to run.
    command.type = row.type;
    if (row.type == Type::Action) {
        command.name = std::string(row.name);
    }
    std::size_t least = 0;
    std::size_t most = 0;
    for (const ScriptArgument& argument : row.arguments) {
        // Counts words, not arguments: `down` needs exactly 2 for its one position, while `drag`
        // takes 2 to 3 because its SECONDS is optional.
        least += argument.optional ? 0 : argument.Width();
        most += argument.Width();
    }
    // Even when the row is passed in, `words` has to begin with the command's name, because the
    // first word is dropped here. The span only views the caller's strings.
    const std::span<const std::string> given = std::span(words).subspan(1);
    if (given.size() < least || given.size() > most) {
        return fmt::format("{} takes {}", row.name, Shape(row));
    }
    std::size_t next = 0;
    for (const ScriptArgument& argument : row.arguments) {
        // Words go to arguments from left to right, so an optional one cannot be skipped in favour
        // of a later one. `aim-at nearest head` has 2 words after the name: TARGET and PART take
        // one each, and SECONDS, finding next + 1 = 3 > 2, gets its fallback. `aim-at nearest 5`
        // offers the 5 to PART and is refused. A required argument does not end up here, since the
        // count above has made sure of its words.
        if (next + argument.Width() > given.size()) {
            ApplyFallback(argument, command);
            continue;
        }
        const std::span<const std::string> its = given.subspan(next, argument.Width());
        // Arguments read before the bad one are already stored, so the command is complete only
        // when the returned text is empty.
        if (!Read(argument, its, command)) {
            return Refusal(row, argument, its);
        }
        next += argument.Width();
    }
    // The check comes after all values and fallbacks are in place, so it can judge the finished
    // command. It gets the full line, name included, to quote a word as it was written.
    return row.check != nullptr ? row.check(command, words) : std::string();
}

std::string ScriptCommandTable::Synopsis(const ScriptCommandRow& row) {
    std::string synopsis(row.name);
    for (const ScriptArgument& argument : row.arguments) {
        synopsis += argument.optional ? fmt::format(" [{}]", argument.placeholder) : fmt::format(" {}", argument.placeholder);
    }
    return synopsis;
}

std::string ScriptCommandTable::Help() {
    std::string help =
        "usage: zombie-merge --script FILE\n"
        "FILE holds one command a line; '#' starts a comment; positions are pixels from the bottom-left\n"
        "(docs/automation.md)\n";
    for (const ScriptCommandRow& row : Rows()) {
        // The synopsis is padded to 25 characters and one space follows, so the help texts start
        // in the same column. Padding does not cut: "aim-at TARGET [PART] [SECONDS]" has 30
        // characters and pushes its own help text to the right.
        help += fmt::format("  {:<{}} {}\n", Synopsis(row), kSynopsisWidth - 1, row.help);
    }
    return help;
}

std::string ScriptCommandTable::Echo(std::string_view word) {
    if (word.size() <= kLongestEcho) {
        return std::string(word);
    }
    // A word of 100 bytes becomes its first 40 bytes followed by "... (100 bytes)".
    return fmt::format("{}... ({} bytes)", word.substr(0, kLongestEcho), word.size());
}

}  // namespace app
