#pragma once

#include <string>
#include <string_view>

#include "engine/platform/LogSink.h"
#include "framework/log/Verbosity.h"

namespace engine {
class Object;
}

namespace Loom {

// The program's logger. Every call is filtered by a process-wide level and its kind, decorated with
// console markup (colours, a sender tag, the star of important lines) and handed to one sink at the
// matching severity. Callers pass a sender tag such as "[LevelManager]" so a line says who wrote it.
// An empty message or sender means none. Main thread only: every call shares one text builder.
class A {
public:
    enum class LogKind { Normal = 0, Warning = 1, Error = 2 };

    struct LogResult {
        bool success = false;  // the call passed the filter
        std::string message;   // the composed text; empty when the call was filtered out
    };

    static Verbosity verbosity;
    // The level for A::Editor calls, which ignore `verbosity`.
    static Verbosity editorVerbosity;
    // False silences every call, forced ones included.
    static bool enabled;
    // Removes the markup before the sink sees it, for consoles that would print it raw.
    static bool stripHtmlTags;

    static void Log(std::string_view aMessage, std::string_view aSender = {},
                    const engine::Object* aContext = nullptr, std::string_view aHexColor = {});
    static void LogForce(std::string_view aMessage, std::string_view aSender = {},
                         const engine::Object* aContext = nullptr, std::string_view aHexColor = {});
    static void Verbose(std::string_view aMessage, std::string_view aSender = {},
                        const engine::Object* aContext = nullptr);
    static void Warning(std::string_view aMessage, std::string_view aSender = {},
                        const engine::Object* aContext = nullptr);
    static void Error(std::string_view aMessage, std::string_view aSender = {},
                      const engine::Object* aContext = nullptr);

    // Lines that must stand out: a star, bold text, and a larger size for High.
    struct Important {
        static void Log(std::string_view aMessage, std::string_view aSender = {},
                        const engine::Object* aContext = nullptr, std::string_view aHexColor = {});
        static void LogForce(std::string_view aMessage, std::string_view aSender = {},
                             const engine::Object* aContext = nullptr, std::string_view aHexColor = {});
        static void High(std::string_view aMessage, std::string_view aSender = {},
                         const engine::Object* aContext = nullptr, std::string_view aHexColor = {});
        static void HighForce(std::string_view aMessage, std::string_view aSender = {},
                              const engine::Object* aContext = nullptr, std::string_view aHexColor = {});
    };

    // Tooling lines: prefixed "[Editor] " and filtered by `editorVerbosity`.
    struct Editor {
        static void Log(std::string_view aMessage, std::string_view aSender = {},
                        const engine::Object* aContext = nullptr, std::string_view aHexColor = {});
        static void LogForce(std::string_view aMessage, std::string_view aSender = {},
                             const engine::Object* aContext = nullptr, std::string_view aHexColor = {});
        static void Verbose(std::string_view aMessage, std::string_view aSender = {},
                            const engine::Object* aContext = nullptr, std::string_view aHexColor = {});
        static void Warning(std::string_view aMessage, std::string_view aSender = {},
                            const engine::Object* aContext = nullptr);
        static void Error(std::string_view aMessage, std::string_view aSender = {},
                          const engine::Object* aContext = nullptr);
    };

    // Marks a programming error: pass the fault as the condition. Nothing is logged; when it fires,
    // logging is enabled and aBreak is set, a debugger that is attached stops here. Execution always
    // continues.
    static void Assert(bool aCondition, std::string_view aMessage = {}, std::string_view aSender = {},
                       const engine::Object* aContext = nullptr, bool aBreak = true);

    // Not owned; nullptr goes back to the default terminal sink.
    static void SetSink(engine::LogSink* sink);
    static engine::LogSink& Sink();

    // The four settings back to their initial values.
    static void ResetSettings();

private:
    static constexpr int kImportanceNone = -1;
    static constexpr int kImportanceHigh = 0;
    static constexpr int kImportanceImportant = 1;

    static constexpr std::string_view _editorPrefix = "[Editor] ";
    static constexpr std::string_view _verboseColor = "<color=#666666>";
    static constexpr std::string_view _senderColor = "<color=#6b854a>";
    static constexpr std::string_view _senderColorImportant = "<color=#785814>";
    static constexpr std::string_view _verboseSenderColor = "<color=#6b854a>";

    static LogResult CompileMessage(int aImportance, bool aIsEditor, LogKind aLogKind,
                                    std::string_view aSender, std::string_view aMessage, bool aIsVerbose,
                                    std::string_view aHexColor, bool aForce);
    static bool PassesFilter(bool aIsEditor, LogKind aLogKind, bool aIsVerbose, bool aForce);
    static void AppendColorOpener(bool aIsVerbose, std::string_view aHexColor);
    static std::string_view SenderColor(bool aIsImportant, bool aIsVerbose);
    // Composes the call and, when it passed the filter, writes it at the severity of its kind.
    static void Emit(int aImportance, bool aIsEditor, LogKind aLogKind, std::string_view aSender,
                     std::string_view aMessage, bool aIsVerbose, std::string_view aHexColor, bool aForce,
                     const engine::Object* aContext);

    // Keeps its capacity between calls, so composing allocates only the text it hands out.
    static std::string _stringBuilder;
    static engine::LogSink* _sink;
};

}  // namespace Loom
