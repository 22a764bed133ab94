#include "engine/platform/TerminalLogSink.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/platform/RichText.h"

namespace engine {
namespace {

constexpr std::string_view kReset = "\x1b[0m";
constexpr std::string_view kBoldOn = "\x1b[1m";
constexpr std::string_view kBoldOff = "\x1b[22m";

// The colour a line falls back to when its own colour tags close.
std::string BaseColor(LogSeverity severity) {
    switch (severity) {
        case LogSeverity::Warning:
            return "\x1b[33m";
        case LogSeverity::Error:
            return "\x1b[31m";
        case LogSeverity::Info:
            break;
    }
    return "\x1b[39m";
}

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

std::optional<int> HexByte(char high, char low) {
    const std::optional<int> h = HexDigit(high);
    const std::optional<int> l = HexDigit(low);
    if (!h || !l) {
        return std::nullopt;
    }
    return *h * 16 + *l;
}

// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa" (the '#' optional) as a 24-bit foreground; alpha cannot
// be shown on a terminal and is ignored. Named colours are not understood: nullopt.
std::optional<std::string> AnsiColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        value.remove_prefix(1);
    }
    const bool isShort = value.size() == 3 || value.size() == 4;
    if (!isShort && value.size() != 6 && value.size() != 8) {
        return std::nullopt;
    }
    std::optional<int> rgb[3];
    for (std::size_t i = 0; i < 3; ++i) {
        rgb[i] = isShort ? HexByte(value[i], value[i]) : HexByte(value[2 * i], value[2 * i + 1]);
    }
    if (!rgb[0] || !rgb[1] || !rgb[2]) {
        return std::nullopt;
    }
    return fmt::format("\x1b[38;2;{};{};{}m", *rgb[0], *rgb[1], *rgb[2]);
}

// Turns the markup of one line into escape sequences. Colours nest (a sender's colour inside a grey
// verbose line), so closing one restores the colour around it rather than the terminal default.
class AnsiRenderer {
public:
    explicit AnsiRenderer(LogSeverity severity) : _colors{BaseColor(severity)} {
        if (severity != LogSeverity::Info) {
            _line += _colors.back();
        }
    }

    void Text(std::string_view run) { _line += run; }

    void Tag(std::string_view tag) {
        if (tag == "b") {
            OpenBold();
        } else if (tag == "/b") {
            CloseBold();
        } else if (tag.starts_with("color=")) {
            OpenColor(tag.substr(6));
        } else if (tag == "/color") {
            CloseColor();
        } else if (tag.starts_with("size=") || tag == "/size") {
            // A terminal has one text size.
        } else {
            // Not markup this game writes: keep it, it is probably text such as "<none>".
            _line += '<';
            _line += tag;
            _line += '>';
        }
    }

    std::string Finish() {
        _line += kReset;
        _line += '\n';
        return std::move(_line);
    }

private:
    // Bold nests too: only the outermost closer ends it.
    void OpenBold() {
        if (_boldDepth++ == 0) {
            _line += kBoldOn;
        }
    }

    void CloseBold() {
        if (_boldDepth > 0 && --_boldDepth == 0) {
            _line += kBoldOff;
        }
    }

    void OpenColor(std::string_view value) {
        // An unreadable colour still opens a level, so that its closer does not end an outer colour.
        std::optional<std::string> color = AnsiColor(value);
        _colors.push_back(color ? std::move(*color) : _colors.back());
        _line += _colors.back();
    }

    void CloseColor() {
        if (_colors.size() == 1) {
            return;
        }
        _colors.pop_back();
        _line += _colors.back();
    }

    std::string _line;
    std::vector<std::string> _colors;
    int _boldDepth = 0;
};

}  // namespace

TerminalLogSink::TerminalLogSink(ColorMode mode, std::FILE* out, std::FILE* err)
    : _out(out), _err(err), _isOutColored(WantsColor(mode, out)), _isErrColored(WantsColor(mode, err)) {}

bool TerminalLogSink::WantsColor(ColorMode mode, std::FILE* stream) {
    switch (mode) {
        case ColorMode::Always:
            return true;
        case ColorMode::Never:
            return false;
        case ColorMode::Auto:
            break;
    }
    // https://no-color.org: any non-empty value turns colours off.
    const char* noColor = std::getenv("NO_COLOR");
    if (noColor != nullptr && noColor[0] != '\0') {
        return false;
    }
    return isatty(fileno(stream)) == 1;
}

void TerminalLogSink::Write(LogSeverity severity, std::string_view text, const Object*) {
    const bool isInfo = severity == LogSeverity::Info;
    std::FILE* stream = isInfo ? _out : _err;
    const bool isColored = isInfo ? _isOutColored : _isErrColored;
    if (isColored) {
        const std::string line = RenderAnsi(severity, text);
        std::fwrite(line.data(), 1, line.size(), stream);
    } else {
        // The markup is for terminals that can show it; a pipe or a file gets the plain text, cut
        // by the same rule as the log file's.
        const std::string plain = RichText::StripTags(text);
        std::fwrite(plain.data(), 1, plain.size(), stream);
        std::fputc('\n', stream);
    }
    // Log lines and the program's other output must interleave in order, and survive a crash.
    std::fflush(stream);
}

std::string TerminalLogSink::RenderAnsi(LogSeverity severity, std::string_view text) {
    AnsiRenderer renderer(severity);
    RichText::Visit(
        text, [&](std::string_view run) { renderer.Text(run); },
        [&](std::string_view tag) { renderer.Tag(tag); });
    return renderer.Finish();
}

}  // namespace engine
