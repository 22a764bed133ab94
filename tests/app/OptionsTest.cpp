#include <gtest/gtest.h>

#include "app/Options.h"

namespace app {
namespace {

TEST(OptionsTest, ReadsEveryOption) {
    auto result = Options::Parse({"--headless", "--dt", "0.05", "--seed", "42", "--data-dir", "/tmp/d",
                                  "--content", "/c", "--screen", "720x1280", "--frames", "120", "--script",
                                  "s.txt", "--dump-state", "out.json", "--verbosity", "Errors"});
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
}

TEST(OptionsTest, RejectsBadLinesWithOneClearMessage) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    const Case cases[] = {
        {{"--fly"}, "unknown option \"--fly\" (see --help)"},
        {{"--frames"}, "option --frames needs a value"},
        {{"--frames", "-3"}, "option --frames: expected a non-negative integer, got \"-3\""},
        {{"--dt", "0"}, "option --dt: expected seconds between 0 and 1, got \"0\""},
        {{"--screen", "540by960"},
         "option --screen: expected WIDTHxHEIGHT such as 540x960, each side 16 to 16384 pixels, got \"540by960\""},
        {{"--screen", "540x16385"},
         "option --screen: expected WIDTHxHEIGHT such as 540x960, each side 16 to 16384 pixels, got \"540x16385\""},
        {{"--data-dir", ""}, "option --data-dir: the value is empty"},
        {{"--script", ""}, "option --script: the value is empty"},
        {{"--verbosity", "Loud"},
         "option --verbosity: expected None, Verbose, Normal, ErrorsAndWarnings or Errors, got \"Loud\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Options::Parse(c.arguments).error, c.error);
    }
}

}  // namespace
}  // namespace app
