/*
 * Checks how a command line becomes a set of options or one error text. Accepted values are read
 * back field by field, refused lines are compared with their exact messages, and accepted frame
 * times are run through the engine's clock to show that both agree on the range. Parse takes the
 * words without a program name, and an empty error means success.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "app/Options.h"
#include "engine/time/Time.h"

namespace app {
namespace {

TEST(OptionsTest, ReadsEveryOption) {
    auto result = Options::Parse({"--headless", "--dt", "0.05", "--seed", "42", "--data-dir", "/tmp/d",
                                  "--content", "/c", "--screen", "720x1280", "--frames", "120", "--script",
                                  "s.txt", "--dump-state", "out.json", "--verbosity", "Errors", "--aim-speed",
                                  "900", "--reaction", "0.25"});
    // Asserted before the fields are read, so a refused line stops the test with its message
    // instead of a row of wrong values.
    ASSERT_EQ(result.error, "");
    const Options& o = result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_FLOAT_EQ(o.frameTime, 0.05f);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.contentDir, "/c");
    EXPECT_EQ(o.screen, glm::ivec2(720, 1280));
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.scriptPath, "s.txt");
    EXPECT_EQ(o.dumpStatePath, "out.json");
    EXPECT_EQ(o.verbosity, "Errors");
    EXPECT_FLOAT_EQ(o.aimSpeed, 900.0f);
    EXPECT_FLOAT_EQ(o.reaction, 0.25f);
}

TEST(OptionsTest, RejectsBadLinesWithOneClearMessage) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // The word after an option is taken as its value even when it starts with a dash, so "-3" is
    // reported as a bad number and not as an unknown option. 16385 is one pixel over the limit.
    // The last rows test options against each other: --levels without --autoplay is refused for
    // the missing option, and with it for the value 0.
    const Case cases[] = {
        {{"--fly"}, "unknown option \"--fly\" (see --help)"},
        {{"--frames"}, "option --frames needs a value"},
        {{"--frames", "-3"}, "option --frames: expected a non-negative integer, got \"-3\""},
        {{"--dt", "0"},
         "option --dt: expected seconds from 0.0001 to 1/3 (the longest frame the clock runs), got "
         "\"0\""},
        {{"--screen", "540by960"},
         "option --screen: expected WIDTHxHEIGHT such as 540x960, each side 16 to 16384 pixels, got \"540by960\""},
        {{"--screen", "540x16385"},
         "option --screen: expected WIDTHxHEIGHT such as 540x960, each side 16 to 16384 pixels, got \"540x16385\""},
        {{"--data-dir", ""}, "option --data-dir: the value is empty"},
        {{"--script", ""}, "option --script: the value is empty"},
        {{"--verbosity", "Loud"},
         "option --verbosity: expected None, Verbose, Normal, ErrorsAndWarnings or Errors, got \"Loud\""},
        {{"--aim-speed", "0"}, "option --aim-speed: expected pixels a second, at least 1, got \"0\""},
        {{"--reaction", "-1"}, "option --reaction: expected seconds, at least 0, got \"-1\""},
        {{"--play"}, "option --play plays the levels for --check-content: it needs --check-content"},
        {{"--autoplay", "expert"}, "option --autoplay: expected novice, average or skilled, got \"expert\""},
        {{"--autoplay", "novice"},
         "option --autoplay in a window is a developer aid: it needs --developer (or use --headless)"},
        {{"--headless", "--autoplay", "novice", "--script", "s.txt"},
         "option --autoplay plays the game itself: it cannot go with --script"},
        {{"--levels", "3"}, "options --levels, --autoplay-attempts and --autoplay-log go with --autoplay"},
        {{"--headless", "--autoplay", "novice", "--levels", "0"},
         "option --levels: expected a whole number from 1, got \"0\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Options::Parse(c.arguments).error, c.error);
    }
}

// --dt promises that every frame lasts exactly that long, so it takes only what the clock runs
// unclamped: N frames of it are N times it of game time, and a longer frame is refused.
TEST(OptionsTest, EveryFrameTimeTheOptionTakesIsTheTimeTheClockRuns) {
    struct Case {
        const char* dt;
        int frames;
        double time;
    };
    // Each time is the step times the frames, within the tolerance below: 120 frames of 0.0166667
    // give 2.000004, and 3 of 0.3333333 give 0.9999999. The last step lies just under the limit of
    // 1/3.
    const Case taken[] = {
        {"0.0166667", 120, 2.0}, {"0.001", 1000, 1.0}, {"0.25", 4, 1.0}, {"0.3333333", 3, 1.0}};
    for (const Case& c : taken) {
        const Options::Result result = Options::Parse({"--dt", c.dt});
        ASSERT_EQ(result.error, "") << c.dt;
        // A new clock for each case, because its times add up from frame to frame.
        engine::Time time;
        for (int i = 0; i < c.frames; ++i) {
            time.BeginFrame(result.options.frameTime);
        }
        // If the clock shortened a long frame, the sum would fall short of the expected time. Both
        // the game time and the real time are compared, as no time scale is set here.
        EXPECT_NEAR(time.TimeSinceStart(), c.time, 1e-4) << c.dt;
        EXPECT_NEAR(time.RealtimeSinceStartup(), c.time, 1e-4) << c.dt;
    }
    // Too long for the clock, or so short that game time would not move (1e-50 is 0 as a float).
    for (const char* refused : {"0.34", "0.5", "1", "1e-50", "0.00009"}) {
        // 0.34 and 0.00009 lie just outside the two ends of the range. The message quotes the word
        // as typed, so 1e-50 appears as written and not as the 0 it becomes.
        EXPECT_EQ(Options::Parse({"--dt", refused}).error,
                  fmt::format("option --dt: expected seconds from 0.0001 to 1/3 (the longest frame the "
                              "clock runs), got \"{}\"",
                              refused));
    }
}

}  // namespace
}  // namespace app
