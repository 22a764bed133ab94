// The services as the real program runs them: the developer's remote-config update, the analytics
// outbox, the dump's sections, and the ad SDK key that must never show.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/GameRun.h"
#include "support/TempDir.h"

namespace zm::test {
namespace {

namespace fs = std::filesystem;

// 86 letters and digits, easy to look for.
const std::string kKey = std::string(40, 'Q') + "Zq9Zq9" + std::string(40, 'w');

// Each test gets its own temporary directory, with the game's data and the state dump kept apart
// inside it.
class ServicesRunTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT leaves the test early. A key left in this process's environment
    // would reach later runs, and the test above that expects the "No ad SDK key is set" line
    // would fail.
    void TearDown() override { unsetenv("ZM_AD_SDK_KEY"); }

    GameRun RunScript(const std::string& text) {
        const fs::path script = dir.Path() / "script.txt";
        WriteText(script, text);
        return RunGame({"--headless", "--data-dir", data.string(), "--script", script.string(), "--dump-state",
                        dump.string()});
    }

    // Must stay declared before data and dump, whose initializers call dir.Path(); members are
    // initialized in declaration order.
    TempDir dir;
    fs::path data = dir.Path() / "data";
    fs::path dump = dir.Path() / "out.json";
};

TEST_F(ServicesRunTest, TheDevelopersUpdateRunsTheBootstrapsHandlerOnceAndTheDumpShowsTheServices) {
    // F5 is pressed twice, so the dump counts 2 updates, while the handler's log line may appear
    // only once.
    GameRun run = RunScript("until LevelLoaded\nkey f5\nframes 2\nkey f5\nframes 2\nscreen 1080 2340\nframes 1\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json state = ReadJson(dump);
    EXPECT_EQ(state["remoteConfig"]["updates"], 2);
    // The value "1/20" shows up below as the delay switched on and 20 seconds long.
    EXPECT_EQ(state["remoteConfig"]["items"]["InterSetup"]["value"], "1/20");
    EXPECT_EQ(state["ads"]["useDelayBetweenInterstitials"], true);
    EXPECT_EQ(state["ads"]["delayBetweenInterstitials"], 20.0);
    EXPECT_EQ(state["ads"]["banner"]["shown"], true);
    EXPECT_EQ(state["screen"]["pixels"], (nlohmann::json{1080, 2340}));
    // The screen root expands from 1080 x 1920 units: the narrower side sets the scale, so a
    // 1080 x 2340 screen is 1080 x 2340 units.
    EXPECT_EQ(state["screen"]["width"], 1080.0);
    EXPECT_EQ(state["screen"]["height"], 2340.0);
    EXPECT_EQ(state["fps"]["critical"], 25.0);
    EXPECT_EQ(state["analytics"]["lines"], 1);

    const std::string log = ReadText(data / "game.log");
    std::size_t handled = 0;
    for (std::size_t at = log.find("[InterstitialSettings]"); at != std::string::npos;
         at = log.find("[InterstitialSettings]", at + 1)) {
        ++handled;
    }
    EXPECT_EQ(handled, 1u) << log;
    EXPECT_NE(log.find("IsUseDelay: True, Delay: 20 sec."), std::string::npos);
    EXPECT_NE(log.find("No ad SDK key is set ($ZM_AD_SDK_KEY"), std::string::npos) << log;
    // Compares the whole file, so an extra event or a changed field order fails too.
    EXPECT_EQ(ReadText(data / "analytics.jsonl"), "{\"op\":\"game_started\",\"level\":\"1\"}\n");
}

TEST_F(ServicesRunTest, TheAdSdkKeyIsNeverLoggedOrDumped) {
    // kKey has 40 + 6 + 40 = 86 characters and is well formed; the added "x" makes 87, which must
    // be rejected.
    for (const std::string& key : {kKey, kKey + "x"}) {
        setenv("ZM_AD_SDK_KEY", key.c_str(), 1);
        // Clears the previous round's files, so the log read below belongs to this key alone.
        fs::remove_all(data);
        fs::create_directories(data);
        // The file holds the well-formed key in both rounds, yet round two expects sdkKeySet
        // false: a key here must not replace the environment's.
        WriteText(data / "settings.json", "{\"adSdkKey\": \"" + kKey + "\"}");
        GameRun run = RunScript("frames 3\n");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const bool wellFormed = key == kKey;
        EXPECT_EQ(ReadJson(dump)["ads"]["sdkKeySet"], wellFormed);
        const std::string log = ReadText(data / "game.log");
        EXPECT_EQ(log.find("is not 86 ASCII letters and digits") != std::string::npos, !wellFormed) << log;
        // Looks for the middle and the first 40 characters separately, so a shortened key is
        // caught as well as a whole one.
        for (const std::string& where : {run.output, log, ReadText(dump)}) {
            EXPECT_EQ(where.find("Zq9Zq9"), std::string::npos);
            EXPECT_EQ(where.find(std::string(40, 'Q')), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace zm::test
