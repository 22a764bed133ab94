/*
 * Checks the static logger A: which calls a verbosity level lets through, the severity and context
 * they carry, and the exact text that reaches the sink. The log settings and the sink pointer are
 * static, so the fixture resets them around each test and captures the output in its own sink. One
 * table crosses the listed calls with the listed levels, and another compares whole composed
 * lines. Assert is watched through the debugger's break handler instead, because it writes no
 * line.
 */
#include "framework/log/A.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/CapturingLogSink.h"
#include "engine/platform/Debugger.h"
#include "engine/platform/TerminalLogSink.h"
#include "engine/scene/Object.h"

namespace Loom {
namespace {

using engine::LogSeverity;

class ATest : public ::testing::Test {
protected:
    void SetUp() override {
        A::ResetSettings();
        A::SetSink(&_sink);
    }
    void TearDown() override {
        // The capturing sink is a member of the fixture, so the logger must let go of it before
        // the fixture is destroyed.
        A::SetSink(nullptr);
        A::ResetSettings();
    }

    // The only line logged since the last check, or a failure when there is not exactly one.
    std::string TakeLine() {
        // The texts are copied out before the clear, which leaves the sink empty for the next
        // check.
        const std::vector<std::string> texts = _sink.Texts();
        _sink.Clear();
        // A fatal ASSERT cannot be used in a function that returns a value, so the code goes on
        // after a wrong count. The empty check on the return keeps front() from being called on an
        // empty vector.
        EXPECT_EQ(texts.size(), 1u);
        return texts.empty() ? std::string() : texts.front();
    }

    engine::CapturingLogSink _sink;
};

// What the filter sees of a call: everything else about it is decoration.
enum class Filtered { Plain, Forced, Verbose, Warning, Error };

// One way to log, with what the test expects of it. The flag isEditor tells which of the two
// verbosity settings governs the call, and invoke takes the context so that the test can look for
// the same pointer in the record.
struct Call {
    const char* name;
    bool isEditor;
    Filtered filtered;
    LogSeverity severity;
    std::function<void(const engine::Object*)> invoke;
};

const std::vector<Call>& AllCalls() {
    // Built once, on first use. Each generic lambda is stored in a std::function, which makes its
    // parameter a const engine::Object pointer.
    static const std::vector<Call> calls = {
        {"Log", false, Filtered::Plain, LogSeverity::Info, [](auto c) { A::Log("m", "[S]", c); }},
        {"LogForce", false, Filtered::Forced, LogSeverity::Info, [](auto c) { A::LogForce("m", "[S]", c); }},
        {"Verbose", false, Filtered::Verbose, LogSeverity::Info, [](auto c) { A::Verbose("m", "[S]", c); }},
        {"Warning", false, Filtered::Warning, LogSeverity::Warning,
         [](auto c) { A::Warning("m", "[S]", c); }},
        {"Error", false, Filtered::Error, LogSeverity::Error, [](auto c) { A::Error("m", "[S]", c); }},
        {"Important::Log", false, Filtered::Plain, LogSeverity::Info,
         [](auto c) { A::Important::Log("m", "[S]", c); }},
        {"Important::LogForce", false, Filtered::Forced, LogSeverity::Info,
         [](auto c) { A::Important::LogForce("m", "[S]", c); }},
        {"Important::High", false, Filtered::Plain, LogSeverity::Info,
         [](auto c) { A::Important::High("m", "[S]", c); }},
        {"Important::HighForce", false, Filtered::Forced, LogSeverity::Info,
         [](auto c) { A::Important::HighForce("m", "[S]", c); }},
        {"Editor::Log", true, Filtered::Plain, LogSeverity::Info,
         [](auto c) { A::Editor::Log("m", "[S]", c); }},
        {"Editor::LogForce", true, Filtered::Forced, LogSeverity::Info,
         [](auto c) { A::Editor::LogForce("m", "[S]", c); }},
        {"Editor::Verbose", true, Filtered::Verbose, LogSeverity::Info,
         [](auto c) { A::Editor::Verbose("m", "[S]", c); }},
        {"Editor::Warning", true, Filtered::Warning, LogSeverity::Warning,
         [](auto c) { A::Editor::Warning("m", "[S]", c); }},
        {"Editor::Error", true, Filtered::Error, LogSeverity::Error,
         [](auto c) { A::Editor::Error("m", "[S]", c); }},
    };
    return calls;
}

// The columns of printed are indexed by the numeric value of Filtered, so they must stay in the
// order of that enum; a new enumerator needs a new column in every row.
struct FilterRow {
    Verbosity level;
    // Printed? for Plain, Forced, Verbose, Warning, Error.
    bool printed[5];
};

// Forced calls print in every row, even at None. Going down from Verbose, Normal drops only
// verbose calls, ErrorsAndWarnings also drops plain ones, and Errors drops warnings as well.
constexpr FilterRow kFilterTable[] = {
    {Verbosity::None, {false, true, false, false, false}},
    {Verbosity::Verbose, {true, true, true, true, true}},
    {Verbosity::Normal, {true, true, false, true, true}},
    {Verbosity::ErrorsAndWarnings, {false, true, false, true, true}},
    {Verbosity::Errors, {false, true, false, false, true}},
};

TEST_F(ATest, EveryCallPassesTheFilterOfItsLevelAndReachesItsSeverity) {
    const engine::Object context;
    for (const FilterRow& row : kFilterTable) {
        for (const Call& call : AllCalls()) {
            // The other level lets everything through, so a drop can only come from the right one.
            A::verbosity = call.isEditor ? Verbosity::Verbose : row.level;
            A::editorVerbosity = call.isEditor ? row.level : Verbosity::Verbose;
            call.invoke(&context);

            // For a Warning call at level Errors the index is 3 and the row holds false there, so
            // no record is expected; an Error call has index 4 and must give one.
            const bool expected = row.printed[static_cast<int>(call.filtered)];
            SCOPED_TRACE(::testing::Message() << call.name << " at level " << engine::NameOf(row.level));
            // Fatal on purpose: the lines below read record 0, which must exist by then.
            ASSERT_EQ(_sink.Records().size(), expected ? 1u : 0u);
            if (expected) {
                EXPECT_EQ(_sink.Records()[0].Severity, call.severity);
                EXPECT_EQ(_sink.Records()[0].Context, &context);
            }
            // The count above is per call, so each pass has to start with an empty sink.
            _sink.Clear();
        }
    }
}

// Each half shuts one level and opens the other, so a call that consulted the wrong setting would
// show up as an extra or a missing line.
TEST_F(ATest, EditorCallsFollowOnlyTheEditorLevel) {
    A::verbosity = Verbosity::Verbose;
    A::editorVerbosity = Verbosity::None;
    A::Editor::Log("editor");
    A::Log("game");
    EXPECT_EQ(_sink.Texts(), std::vector<std::string>{"game"});
    _sink.Clear();

    A::verbosity = Verbosity::None;
    A::editorVerbosity = Verbosity::Verbose;
    A::Editor::Verbose("editor");
    A::Verbose("game");
    // The verbose colour encloses the "[Editor]" tag too, not just the message.
    EXPECT_EQ(_sink.Texts(), std::vector<std::string>{"<color=#666666>[Editor] editor</color>"});
}

// Forced calls get past level None, so the filter table alone would not prove this: the enabled
// switch has to outrank them as well.
TEST_F(ATest, DisabledSilencesEveryCallForcedOnesIncluded) {
    A::enabled = false;
    A::verbosity = Verbosity::Verbose;
    A::editorVerbosity = Verbosity::Verbose;
    for (const Call& call : AllCalls()) {
        call.invoke(nullptr);
    }
    EXPECT_TRUE(_sink.IsEmpty());
}

// The function makes one log call, strip sets stripHtmlTags before it, and expected is the
// complete line.
struct ComposeCase {
    const char* name;
    bool strip;
    std::function<void()> log;
    std::string expected;
};

// Stands in front of every unstripped Important line below, outside the message's own markup. With
// the tags removed only the star and its space remain.
const std::string kStar = "<b><color=#f4c560><size=14>★ </size></color></b>";

TEST_F(ATest, ComposesTheMarkupOfEachShape) {
    // A colour argument wraps sender and message together, while the sender keeps a colour of its
    // own inside it. The arrow belongs to the sender: it stays when the message is empty and is
    // absent when there is no sender. Important lines use a darker sender colour and bold text.
    const ComposeCase cases[] = {
        {"verbose with sender", false,
         [] { A::Verbose("IsUseDelay: True, Delay: 20 sec.", "[InterstitialSettings]"); },
         "<color=#666666><color=#6b854a>[InterstitialSettings]</color> ► IsUseDelay: True, Delay: 20 "
         "sec.</color>"},
        {"verbose with sender, stripped", true,
         [] { A::Verbose("IsUseDelay: True, Delay: 20 sec.", "[InterstitialSettings]"); },
         "[InterstitialSettings] ► IsUseDelay: True, Delay: 20 sec."},
        {"hex colour without '#'", false, [] { A::Log("m", "[S]", nullptr, "ff8800"); },
         "<color=#ff8800><color=#6b854a>[S]</color> ► m</color>"},
        {"hex colour with '#'", false, [] { A::Log("m", "[S]", nullptr, "#ff8800"); },
         "<color=#ff8800><color=#6b854a>[S]</color> ► m</color>"},
        {"no sender, no colour", false, [] { A::Log("just text"); }, "just text"},
        {"no sender, colour", false, [] { A::Log("m", {}, nullptr, "00ff00"); }, "<color=#00ff00>m</color>"},
        {"sender, no message", false, [] { A::Warning({}, "[S]"); }, "<color=#6b854a>[S]</color> ► "},
        {"important log", false, [] { A::Important::Log("m", "[S]"); },
         kStar + "<b><color=#785814>[S]</color> ► m</b>"},
        {"important log with colour", false, [] { A::Important::LogForce("m", "[S]", nullptr, "123456"); },
         kStar + "<b><color=#123456><color=#785814>[S]</color> ► m</color></b>"},
        {"important high", false, [] { A::Important::High("m"); }, kStar + "<size=14><b>m</b></size>"},
        {"important high, stripped", true, [] { A::Important::HighForce("m", "[S]"); }, "★ [S] ► m"},
        {"editor log", false, [] { A::Editor::Log("m", "[S]"); }, "[Editor] <color=#6b854a>[S]</color> ► m"},
        {"editor verbose ignores its colour", false, [] { A::Editor::Verbose("m", {}, nullptr, "ff0000"); },
         "<color=#666666>[Editor] m</color>"},
        {"stripping keeps a '<' that no '>' follows", true, [] { A::Error("a < b", "[S]"); }, "[S] ► a < b"},
    };
    // Both levels are wide open, so no case can be lost to the filter and each one must yield
    // exactly one line.
    A::verbosity = Verbosity::Verbose;
    A::editorVerbosity = Verbosity::Verbose;
    // One builder serves every call, so running the cases back to back also shows that each call
    // starts from an empty one.
    for (const ComposeCase& composeCase : cases) {
        SCOPED_TRACE(composeCase.name);
        A::stripHtmlTags = composeCase.strip;
        composeCase.log();
        EXPECT_EQ(TakeLine(), composeCase.expected);
    }
}

TEST_F(ATest, AFilteredCallLeavesNothingForTheNextOne) {
    // Relies on the level that ResetSettings leaves: it must drop verbose calls and let plain ones
    // through. Text left over from the dropped call would show up in the line taken below.
    A::Verbose("dropped", "[S]");
    A::Log("kept");
    EXPECT_EQ(TakeLine(), "kept");
}

// At namespace scope, so that the break handler can count without capturing anything.
int g_breakRequests = 0;

// The condition is the one that triggers: true fires the assertion and false passes, the reverse
// of the standard assert. Of the four rows only the one with all three flags true asks for a
// break.
TEST_F(ATest, AssertLogsNothingAndBreaksOnlyWhenItFiresEnabledWithBreak) {
    struct Case {
        bool condition;
        bool enabled;
        bool shouldBreak;
        int expectedBreaks;
    };
    const Case cases[] = {
        {false, true, true, 0},
        {true, true, true, 1},
        {true, true, false, 0},
        {true, false, true, 0},
    };
    // The handler is global to the debugger and the fixture does not restore it, so the previous
    // one is kept here and put back at the end.
    const engine::Debugger::BreakHandler previous =
        engine::Debugger::SetBreakHandler([] { ++g_breakRequests; });
    A::verbosity = Verbosity::Verbose;
    for (const Case& assertCase : cases) {
        g_breakRequests = 0;
        A::enabled = assertCase.enabled;
        A::Assert(assertCase.condition, "preset is missing", "[LevelManager]", nullptr,
                  assertCase.shouldBreak);
        EXPECT_EQ(g_breakRequests, assertCase.expectedBreaks)
            << "condition " << assertCase.condition << ", enabled " << assertCase.enabled << ", break "
            << assertCase.shouldBreak;
    }
    // The level is Verbose throughout, so an empty sink means that Assert did not log, not that
    // its line was filtered out.
    EXPECT_TRUE(_sink.IsEmpty());
    engine::Debugger::SetBreakHandler(previous);
}

TEST_F(ATest, ClearingTheSinkFallsBackToTheTerminal) {
    EXPECT_EQ(&A::Sink(), &_sink);
    // Null does not mean silence. Sink() returns a reference, so there has to be some sink behind
    // it, and that is the terminal one.
    A::SetSink(nullptr);
    EXPECT_NE(dynamic_cast<engine::TerminalLogSink*>(&A::Sink()), nullptr);
}

}  // namespace
}  // namespace Loom
