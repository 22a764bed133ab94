/*
 * Checks how log lines with rich-text tags come out of the sinks: coloured or plain on a terminal,
 * stripped in a file, and fanned out to several sinks at once. The tag rules are pinned first,
 * because the terminal and file tests rest on them. Terminal output goes to temporary streams that
 * are read back after the writes, while colour rendering is tested on its own as a string. File
 * output goes to a temporary directory.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/CapturingLogSink.h"
#include "engine/platform/FileLogSink.h"
#include "engine/platform/MultiLogSink.h"
#include "engine/platform/RichText.h"
#include "engine/platform/TerminalLogSink.h"
#include "support/TempDir.h"

namespace engine {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Rewinding also makes the switch from writing to reading valid on one stream. The character stays
// an int until compared with EOF, so a byte of 255 does not end the loop.
std::string ReadBack(std::FILE* stream) {
    std::rewind(stream);
    std::string text;
    for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream)) {
        text += static_cast<char>(c);
    }
    return text;
}

TEST(RichTextTest, CutsExactlyWhatTheTagPatternMatches) {
    struct Case {
        const char* text;
        const char* stripped;
    };
    // A tag runs from an opening bracket to the nearest closing one, across line breaks and
    // further opening brackets. That is why the doubled b tag loses all but its last bracket,
    // empty brackets go too, and an opening bracket with no closer stays as text.
    const Case cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"<color=#666666><b>x</b></color>", "x"},
        {"x<>y", "xy"},
        {"a < b", "a < b"},
        {"<b>bold <unclosed", "bold <unclosed"},
        {"a > b", "a > b"},
        {"<<b>>", ">"},
        {"<b><b", "<b"},
        {"one<span\nacross>two", "onetwo"},
        {"★ [S] ► <i>m</i>", "★ [S] ► m"},
    };
    for (const Case& stripCase : cases) {
        EXPECT_EQ(RichText::StripTags(stripCase.text), stripCase.stripped) << stripCase.text;
        std::string inPlace = stripCase.text;
        RichText::StripTagsInPlace(inPlace);
        EXPECT_EQ(inPlace, stripCase.stripped) << stripCase.text;
        // The terminal walks tags instead of stripping them; both must cut the text in the same places.
        std::string visitedText;
        RichText::Visit(
            stripCase.text, [&](std::string_view run) { visitedText += run; }, [](std::string_view) {});
        EXPECT_EQ(visitedText, stripCase.stripped) << stripCase.text;
    }
}

TEST(TerminalLogSinkTest, RendersMarkupAsAnsiOnATerminal) {
    struct Case {
        LogSeverity severity;
        const char* text;
        const char* rendered;
    };
    // Severity sets the base: no colour for Info, 33 for Warning, 31 for Error. A closing colour
    // tag returns to the enclosing colour, or to the base when none is left, and a closer without
    // an opener writes nothing. Hex pairs become decimals, so 66 gives 102, and the short form
    // doubles each digit, so fFf gives 255 three times. With nested bold, the outer pair alone
    // writes codes.
    const Case cases[] = {
        {LogSeverity::Info, "<color=#666666><color=#6b854a>[S]</color> ► m</color>",
         "\x1b[38;2;102;102;102m\x1b[38;2;107;133;74m[S]\x1b[38;2;102;102;102m ► m\x1b[39m\x1b[0m\n"},
        {LogSeverity::Warning, "<b><size=14>big</size></b> <none>",
         "\x1b[33m\x1b[1mbig\x1b[22m <none>\x1b[0m\n"},
        {LogSeverity::Error, "<color=#fFf>a</color>b</color>",
         "\x1b[31m\x1b[38;2;255;255;255ma\x1b[31mb\x1b[0m\n"},
        // An unreadable colour keeps the current one, and its closer does not end the outer colour.
        {LogSeverity::Info, "<color=#102030>a<color=red>b</color>c</color>",
         "\x1b[38;2;16;32;48ma\x1b[38;2;16;32;48mb\x1b[38;2;16;32;48mc\x1b[39m\x1b[0m\n"},
        {LogSeverity::Info, "<b><b>x</b>y</b>", "\x1b[1mxy\x1b[22m\x1b[0m\n"},
    };
    for (const Case& renderCase : cases) {
        EXPECT_EQ(TerminalLogSink::RenderAnsi(renderCase.severity, renderCase.text), renderCase.rendered)
            << renderCase.text;
    }
}

TEST(TerminalLogSinkTest, SendsInformationToOutAndProblemsToErr) {
    struct Streams {
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        ~Streams() {
            std::fclose(out);
            std::fclose(err);
        }
    };
    Streams plain;
    TerminalLogSink plainSink(TerminalLogSink::ColorMode::Never, plain.out, plain.err);
    plainSink.Write(LogSeverity::Info, "<b>info</b>", nullptr);
    plainSink.Write(LogSeverity::Warning, "warning", nullptr);
    plainSink.Write(LogSeverity::Error, "error", nullptr);
    EXPECT_EQ(ReadBack(plain.out), "info\n");
    EXPECT_EQ(ReadBack(plain.err), "warning\nerror\n");

    Streams colored;
    TerminalLogSink coloredSink(TerminalLogSink::ColorMode::Always, colored.out, colored.err);
    coloredSink.Write(LogSeverity::Error, "<b>error</b>", nullptr);
    EXPECT_EQ(ReadBack(colored.out), "");
    EXPECT_EQ(ReadBack(colored.err), TerminalLogSink::RenderAnsi(LogSeverity::Error, "<b>error</b>"));
}

TEST(FileLogSinkTest, StartsAfreshKeepingThePreviousRunThenWritesEachLineStrippedWithItsSeverity) {
    zm::test::TempDir dir;
    const std::filesystem::path path = dir.Path() / "game.log";
    // Both writers are temporaries that close at the end of their statement, so the contents are
    // on disk before the sink opens the path.
    std::ofstream(dir.Path() / "game.log.1") << "the run before\n";
    std::ofstream(path) << "the previous run\n";

    FileLogSink sink;
    // Opening moves the existing log to the .1 name, replacing the older one there, and starts an
    // empty file, so one previous run is kept.
    ASSERT_TRUE(sink.Open(path)) << sink.OpenError();
    EXPECT_EQ(ReadFile(path), "");
    EXPECT_EQ(ReadFile(dir.Path() / "game.log.1"), "the previous run\n");
    sink.Write(LogSeverity::Info, "<color=#6b854a>[S]</color> ► started", nullptr);
    sink.Write(LogSeverity::Warning, "a < b", nullptr);
    sink.Write(LogSeverity::Error, "<b>broken</b>", nullptr);
    // Read while the sink is still open: every line is already on disk.
    EXPECT_EQ(ReadFile(path), "[I] [S] ► started\n[W] a < b\n[E] broken\n");
}

TEST(FileLogSinkTest, ReportsAFileThatCannotBeOpenedAndDropsWrites) {
    zm::test::TempDir dir;
    FileLogSink sink;
    EXPECT_FALSE(sink.Open(dir.Path() / "missing" / "game.log"));
    EXPECT_FALSE(sink.IsOpen());
    EXPECT_NE(sink.OpenError().find("missing/game.log"), std::string::npos) << sink.OpenError();
    // Passes by returning: a sink with no file takes the write and drops it.
    sink.Write(LogSeverity::Error, "nowhere to go", nullptr);

    // A directory or a FIFO in the file's place is refused at once, never opened (a FIFO would block).
    std::filesystem::create_directory(dir.Path() / "folder.log");
    ASSERT_EQ(mkfifo((dir.Path() / "fifo.log").c_str(), 0600), 0);
    EXPECT_FALSE(sink.Open(dir.Path() / "folder.log"));
    EXPECT_NE(sink.OpenError().find("folder.log: it is a directory"), std::string::npos) << sink.OpenError();
    EXPECT_FALSE(sink.Open(dir.Path() / "fifo.log"));
    EXPECT_NE(sink.OpenError().find("fifo.log: it is not a regular file"), std::string::npos) << sink.OpenError();
    // A refused path must be left in place, not moved to a .1 name as an old log would be.
    EXPECT_TRUE(std::filesystem::is_fifo(dir.Path() / "fifo.log"));
}

TEST(MultiLogSinkTest, FansOutToEverySinkUntilRemoved) {
    CapturingLogSink first;
    CapturingLogSink second;
    MultiLogSink multi;
    multi.Add(first);
    multi.Add(second);
    multi.Write(LogSeverity::Warning, "both", nullptr);
    multi.Remove(first);
    multi.Write(LogSeverity::Error, "second only", nullptr);

    EXPECT_EQ(first.Texts(), std::vector<std::string>{"both"});
    // The extra parentheses keep the comma in the list from splitting the macro's arguments.
    EXPECT_EQ(second.Texts(), (std::vector<std::string>{"both", "second only"}));
    EXPECT_TRUE(second.Contains(LogSeverity::Error, "only"));
    // Text and severity must match in the same entry: a warning was captured and so was the word,
    // but not together.
    EXPECT_FALSE(second.Contains(LogSeverity::Warning, "only"));
    EXPECT_TRUE(second.Contains("bot"));
    EXPECT_EQ(second.Count(LogSeverity::Warning), 1u);
}

}  // namespace
}  // namespace engine
