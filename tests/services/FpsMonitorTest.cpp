/*
 * Drives the static frame-rate monitor with an artificial clock and checks its averaging, low-rate
 * event, rounding, pauses, elapsed time and watch list. The monitor's state outlives a test, so
 * the fixture resets it before and after. Time moves only through Run, which advances the
 * fixture's clock and then hands it to the monitor, so results depend on frame counts and not on
 * the machine's speed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "framework/core/LoomEngine.h"
#include "services/FpsMonitor.h"

namespace Tarnwick {
namespace {

class FpsMonitorTest : public ::testing::Test {
protected:
    void SetUp() override { FpsMonitor::Reset(); }
    void TearDown() override { FpsMonitor::Reset(); }

    // Steady frames of 1/rate seconds for `seconds` of game time.
    void Run(float rate, double seconds) {
        // Rounded, not truncated, so that a product just below a whole number doesn't lose a
        // frame.
        const int frames = static_cast<int>(std::lround(seconds * rate));
        for (int i = 0; i < frames; ++i) {
            time.BeginFrame(1.0f / rate);
            FpsMonitor::Execute(time);
        }
    }

    engine::Time time;
    std::vector<float> reached;
};

TEST_F(FpsMonitorTest, OnlyAWindowAtOrBelowTheCriticalRateRaisesTheEvent) {
    FpsMonitor::EventCriticalFpsReached().Subscribe([this](float average) { reached.push_back(average); });
    Run(30.0f, 20.0);
    EXPECT_TRUE(reached.empty());
    EXPECT_NEAR(FpsMonitor::AverageFps(), 30.0f, 0.01f);

    Run(20.0f, 5.0);  // the smoothing settles
    reached.clear();
    Run(20.0f, 15.0);
    // At 20 frames a second a default window closes every 5 s, so 15 s hold three.
    ASSERT_EQ(reached.size(), 3u);
    for (float average : reached) {
        EXPECT_NEAR(average, 20.0f, 0.01f);
    }
    EXPECT_EQ(FpsMonitor::CurrentFps(), 20);

    // A window exactly at the critical rate counts.
    FpsMonitor::CriticalFps = FpsMonitor::AverageFps();
    // The limit is now the measured average itself; a literal 20 could differ from it in the last
    // bits and miss equality.
    reached.clear();
    Run(20.0f, 5.0);
    EXPECT_EQ(reached.size(), 1u);
}

TEST_F(FpsMonitorTest, TheShownRateIsRoundedHalfToEvenAndClamped) {
    // Halves go to the even neighbour, 59.5 up to 60 but 58.5 down to 58. The clamp is 0 to 499,
    // and NaN shows as 0.
    const std::pair<float, int> cases[] = {{600.0f, 499}, {59.5f, 60}, {58.5f, 58}, {59.4f, 59},
                                           {-3.0f, 0},    {std::numeric_limits<float>::infinity(), 499},
                                           {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (auto [fps, shown] : cases) {
        EXPECT_EQ(FpsMonitor::RoundedRate(fps), shown) << fps;
    }
}

TEST_F(FpsMonitorTest, HeavyWorkPausesSamplingUntilEverySectionIsClosed) {
    FpsMonitor::BeginHardCalculations();
    FpsMonitor::BeginHardCalculations();
    FpsMonitor::EndHardCalculations();
    Run(20.0f, 12.0);
    EXPECT_EQ(FpsMonitor::AverageFps(), 0.0f);
    // The display refresh goes on meanwhile.
    EXPECT_EQ(FpsMonitor::CurrentFps(), 20);

    FpsMonitor::EndHardCalculations();
    // One End too many: it must not upset the pair that follows or keep sampling paused.
    FpsMonitor::EndHardCalculations();
    FpsMonitor::BeginHardCalculations();
    FpsMonitor::EndHardCalculations();
    Run(20.0f, 5.5);
    EXPECT_NEAR(FpsMonitor::AverageFps(), 20.0f, 0.01f);
}

TEST_F(FpsMonitorTest, ElapsedTimeSplitsIntoHoursMinutesAndSeconds) {
    Loom::Core::LoomEngine::SetTime(&time);
    Run(4.0f, 10.0);
    // The 10 s before this must drop out: 3725 = 1 * 3600 + 2 * 60 + 5.
    FpsMonitor::ResetTime();
    Run(4.0f, 3725.0);
    Loom::Core::LoomEngine::Reset();
    EXPECT_EQ(FpsMonitor::Hour(), 1);
    EXPECT_EQ(FpsMonitor::Min(), 2);
    EXPECT_EQ(FpsMonitor::Sec(), 5);
}

TEST_F(FpsMonitorTest, WatchingAKeyAgainReplacesItsValueInPlace) {
    FpsMonitor::Watch("level", "1");
    FpsMonitor::Watch("coins", "40");
    FpsMonitor::Watch("level", "2");
    EXPECT_EQ(FpsMonitor::WatchKeys(), (std::vector<std::string>{"level", "coins"}));
    EXPECT_EQ(FpsMonitor::WatchValues(), (std::vector<std::string>{"2", "40"}));
    FpsMonitor::Unwatch("level");
    FpsMonitor::Unwatch("none");
    EXPECT_EQ(FpsMonitor::WatchKeys(), std::vector<std::string>{"coins"});
}

TEST_F(FpsMonitorTest, ANewAveragingIntervalRestartsTheWindow) {
    Run(20.0f, 2.0);
    FpsMonitor::SetUpdateAverageFpsInterval(1.0f);
    // 50 samples 0.02 s apart, one a frame at 20 frames a second: the window closes after 2.5 s.
    Run(20.0f, 2.4);
    EXPECT_EQ(FpsMonitor::AverageFps(), 0.0f);
    // 48 frames were not enough; these 2 bring the 50th sample. Samples kept from before the
    // change would have closed the window sooner.
    Run(20.0f, 0.1);
    EXPECT_NE(FpsMonitor::AverageFps(), 0.0f);
    EXPECT_EQ(FpsMonitor::UpdateAverageFpsInterval(), 1.0f);
}

}  // namespace
}  // namespace Tarnwick
