#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "engine/platform/LogSink.h"

namespace engine {

// Shows log lines on the terminal: information on standard output, warnings and errors on standard
// error. A terminal gets the markup as ANSI styling (24-bit colours, bold; warnings yellow and errors
// red unless the text colours itself); a pipe or file gets the plain text, without the markup, as
// the log file does.
class TerminalLogSink : public LogSink {
public:
    enum class ColorMode {
        Auto,  // colours when the stream is a terminal and NO_COLOR is not set
        Always,
        Never,
    };

    explicit TerminalLogSink(ColorMode mode = ColorMode::Auto, std::FILE* out = stdout,
                             std::FILE* err = stderr);

    void Write(LogSeverity severity, std::string_view text, const Object* context) override;

    // The line as a colour terminal gets it, newline included.
    static std::string RenderAnsi(LogSeverity severity, std::string_view text);

private:
    static bool WantsColor(ColorMode mode, std::FILE* stream);

    std::FILE* _out;
    std::FILE* _err;
    bool _isOutColored;
    bool _isErrColored;
};

}  // namespace engine
