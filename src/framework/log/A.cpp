/*
 * Turns each public log call into one call of Emit with its own flags for importance, editor,
 * kind, verbose and forced. Emit has CompileMessage filter the call and compose the text in the
 * shared _stringBuilder, then writes the result to the current sink. The builder has to be empty
 * whenever a call starts: a filtered call returns before touching it, and a composed one clears it
 * after copying the text out. Assert stays outside this path and only talks to the debugger.
 */
#include "framework/log/A.h"

#include "engine/platform/Debugger.h"
#include "engine/platform/RichText.h"
#include "engine/platform/TerminalLogSink.h"

namespace Loom {
namespace {

constexpr std::string_view kImportantMark = "<b><color=#f4c560><size=14>★ </size></color></b>";
constexpr std::string_view kImportantOpener = "<b>";
constexpr std::string_view kImportantCloser = "</b>";
// The closer undoes the opener's tags in reverse order, so the two must be changed together.
constexpr std::string_view kHighOpener = "<size=14><b>";
constexpr std::string_view kHighCloser = "</b></size>";
constexpr std::string_view kColorOpenerStart = "<color=";
constexpr std::string_view kColorOpenerEnd = ">";
constexpr std::string_view kColorCloser = "</color>";
// Starts with a closing tag because it ends the colour that SenderColor opens.
constexpr std::string_view kSenderSeparator = "</color> ► ";

// Used both for the static definitions and by ResetSettings, so start-up and reset cannot drift
// apart.
constexpr Verbosity kInitialVerbosity = Verbosity::Normal;
constexpr Verbosity kInitialEditorVerbosity = Verbosity::Normal;
constexpr bool kInitiallyEnabled = true;
constexpr bool kInitiallyStripHtmlTags = false;

engine::LogSeverity SeverityOf(A::LogKind kind) {
    switch (kind) {
        case A::LogKind::Warning:
            return engine::LogSeverity::Warning;
        case A::LogKind::Error:
            return engine::LogSeverity::Error;
        case A::LogKind::Normal:
            break;
    }
    return engine::LogSeverity::Info;
}

engine::LogSink& DefaultSink() {
    // Built on first use, so a program that sets its own sink before logging does not create it.
    static engine::TerminalLogSink sink;
    return sink;
}

}  // namespace

Verbosity A::verbosity = kInitialVerbosity;
Verbosity A::editorVerbosity = kInitialEditorVerbosity;
bool A::enabled = kInitiallyEnabled;
bool A::stripHtmlTags = kInitiallyStripHtmlTags;
std::string A::_stringBuilder;
engine::LogSink* A::_sink = nullptr;

void A::Log(std::string_view aMessage, std::string_view aSender, const engine::Object* aContext,
            std::string_view aHexColor) {
    // With neither force nor verbose set, a plain line passes at Verbose and Normal only.
    Emit(kImportanceNone, false, LogKind::Normal, aSender, aMessage, false, aHexColor, false, aContext);
}

void A::LogForce(std::string_view aMessage, std::string_view aSender, const engine::Object* aContext,
                 std::string_view aHexColor) {
    // Force also carries the line through None, ErrorsAndWarnings and Errors.
    Emit(kImportanceNone, false, LogKind::Normal, aSender, aMessage, false, aHexColor, true, aContext);
}

void A::Verbose(std::string_view aMessage, std::string_view aSender, const engine::Object* aContext) {
    Emit(kImportanceNone, false, LogKind::Normal, aSender, aMessage, true, {}, false, aContext);
}

void A::Warning(std::string_view aMessage, std::string_view aSender, const engine::Object* aContext) {
    // Dropped at None and Errors, passed at the other three levels.
    Emit(kImportanceNone, false, LogKind::Warning, aSender, aMessage, false, {}, false, aContext);
}

void A::Error(std::string_view aMessage, std::string_view aSender, const engine::Object* aContext) {
    // None is the only level that drops an error.
    Emit(kImportanceNone, false, LogKind::Error, aSender, aMessage, false, {}, false, aContext);
}

void A::Important::Log(std::string_view aMessage, std::string_view aSender, const engine::Object* aContext,
                       std::string_view aHexColor) {
    // Importance adds decoration but is not part of the filter, so at Errors this line is dropped
    // like a plain one.
    Emit(kImportanceImportant, false, LogKind::Normal, aSender, aMessage, false, aHexColor, false, aContext);
}

void A::Important::LogForce(std::string_view aMessage, std::string_view aSender,
                            const engine::Object* aContext, std::string_view aHexColor) {
    Emit(kImportanceImportant, false, LogKind::Normal, aSender, aMessage, false, aHexColor, true, aContext);
}

void A::Important::High(std::string_view aMessage, std::string_view aSender, const engine::Object* aContext,
                        std::string_view aHexColor) {
    Emit(kImportanceHigh, false, LogKind::Normal, aSender, aMessage, false, aHexColor, false, aContext);
}

void A::Important::HighForce(std::string_view aMessage, std::string_view aSender,
                             const engine::Object* aContext, std::string_view aHexColor) {
    Emit(kImportanceHigh, false, LogKind::Normal, aSender, aMessage, false, aHexColor, true, aContext);
}

void A::Editor::Log(std::string_view aMessage, std::string_view aSender, const engine::Object* aContext,
                    std::string_view aHexColor) {
    Emit(kImportanceNone, true, LogKind::Normal, aSender, aMessage, false, aHexColor, false, aContext);
}

void A::Editor::LogForce(std::string_view aMessage, std::string_view aSender, const engine::Object* aContext,
                         std::string_view aHexColor) {
    Emit(kImportanceNone, true, LogKind::Normal, aSender, aMessage, false, aHexColor, true, aContext);
}

void A::Editor::Verbose(std::string_view aMessage, std::string_view aSender, const engine::Object* aContext,
                        std::string_view aHexColor) {
    Emit(kImportanceNone, true, LogKind::Normal, aSender, aMessage, true, aHexColor, false, aContext);
}

void A::Editor::Warning(std::string_view aMessage, std::string_view aSender, const engine::Object* aContext) {
    Emit(kImportanceNone, true, LogKind::Warning, aSender, aMessage, false, {}, false, aContext);
}

void A::Editor::Error(std::string_view aMessage, std::string_view aSender, const engine::Object* aContext) {
    Emit(kImportanceNone, true, LogKind::Error, aSender, aMessage, false, {}, false, aContext);
}

// The condition is the fault itself, the reverse of the standard assert: passing `item == nullptr`
// stops when item is null. The verbosity levels play no part.
void A::Assert(bool aCondition, std::string_view, std::string_view, const engine::Object*, bool aBreak) {
    // The message and sender are for the reader of the call site and the debugger's stack view; an
    // assertion never writes to the log.
    if (!aCondition || !enabled || !aBreak) {
        return;
    }
    engine::Debugger::BreakIfAttached();
}

void A::SetSink(engine::LogSink* sink) {
    _sink = sink;
}

engine::LogSink& A::Sink() {
    return _sink != nullptr ? *_sink : DefaultSink();
}

void A::ResetSettings() {
    // The sink does not count as a setting and stays as it is.
    verbosity = kInitialVerbosity;
    editorVerbosity = kInitialEditorVerbosity;
    enabled = kInitiallyEnabled;
    stripHtmlTags = kInitiallyStripHtmlTags;
}

void A::Emit(int aImportance, bool aIsEditor, LogKind aLogKind, std::string_view aSender,
             std::string_view aMessage, bool aIsVerbose, std::string_view aHexColor, bool aForce,
             const engine::Object* aContext) {
    const LogResult result =
        CompileMessage(aImportance, aIsEditor, aLogKind, aSender, aMessage, aIsVerbose, aHexColor, aForce);
    if (!result.success) {
        return;
    }
    // The message is a copy and the builder is already empty here, so a sink that logs in turn
    // does not mix its text into this line.
    Sink().Write(SeverityOf(aLogKind), result.message, aContext);
}

bool A::PassesFilter(bool aIsEditor, LogKind aLogKind, bool aIsVerbose, bool aForce) {
    if (!enabled) {
        return false;
    }
    const Verbosity level = aIsEditor ? editorVerbosity : verbosity;
    // A forced call at None goes on to the switch and reaches the final return true.
    if (!aForce && level == Verbosity::None) {
        return false;
    }
    switch (level) {
        case Verbosity::Normal:
            // Force is not looked at here, but no public call is both forced and verbose.
            return !aIsVerbose;
        case Verbosity::ErrorsAndWarnings:
            return aLogKind == LogKind::Warning || aLogKind == LogKind::Error || aForce;
        case Verbosity::Errors:
            return aLogKind == LogKind::Error || aForce;
        case Verbosity::Verbose:
        case Verbosity::None:
            break;
    }
    return true;
}

A::LogResult A::CompileMessage(int aImportance, bool aIsEditor, LogKind aLogKind, std::string_view aSender,
                               std::string_view aMessage, bool aIsVerbose, std::string_view aHexColor,
                               bool aForce) {
    if (!PassesFilter(aIsEditor, aLogKind, aIsVerbose, aForce)) {
        return {};
    }
    // kImportanceNone is -1, while High is 0 and Important is 1, so zero has to count as
    // important.
    const bool isImportant = aImportance >= 0;
    if (isImportant) {
        _stringBuilder += kImportantMark;
        _stringBuilder += aImportance == kImportanceImportant ? kImportantOpener : kHighOpener;
    }
    // Must match the cases in which AppendColorOpener writes a tag; otherwise the closer below
    // would be missing or left without an opener.
    const bool isColored = aIsVerbose || !aHexColor.empty();
    AppendColorOpener(aIsVerbose, aHexColor);
    if (aIsEditor) {
        _stringBuilder += _editorPrefix;
    }
    // The sender's colour nests inside the line's: with both present the order is line opener,
    // sender opener, sender, sender closer with the arrow, message, line closer.
    if (!aSender.empty()) {
        _stringBuilder += SenderColor(isImportant, aIsVerbose);
        _stringBuilder += aSender;
        _stringBuilder += kSenderSeparator;
    }
    _stringBuilder += aMessage;
    if (isColored) {
        _stringBuilder += kColorCloser;
    }
    if (isImportant) {
        _stringBuilder += aImportance == kImportanceImportant ? kImportantCloser : kHighCloser;
    }
    // Runs on the finished text, so markup inside the caller's message goes through it too.
    if (stripHtmlTags) {
        engine::RichText::StripTagsInPlace(_stringBuilder);
    }
    LogResult result{true, _stringBuilder};
    // Has to follow the copy above, and cannot be left out: the next call appends without clearing
    // first.
    _stringBuilder.clear();
    return result;
}

std::string_view A::SenderColor(bool aIsImportant, bool aIsVerbose) {
    // Verbose wins over important, so a line that is both gets the verbose sender colour.
    if (aIsImportant && !aIsVerbose) {
        return _senderColorImportant;
    }
    return aIsVerbose ? _verboseSenderColor : _senderColor;
}

void A::AppendColorOpener(bool aIsVerbose, std::string_view aHexColor) {
    // A verbose line is always grey: its colour argument, if any, is ignored.
    if (aIsVerbose) {
        _stringBuilder += _verboseColor;
        return;
    }
    if (aHexColor.empty()) {
        return;
    }
    _stringBuilder += kColorOpenerStart;
    // "ff8800" and "#ff8800" give the same tag. front() is valid because an empty colour returned
    // above; the digits themselves are not checked.
    if (aHexColor.front() != '#') {
        _stringBuilder += '#';
    }
    _stringBuilder += aHexColor;
    _stringBuilder += kColorOpenerEnd;
}

}  // namespace Loom
