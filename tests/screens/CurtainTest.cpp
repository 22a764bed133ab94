/*
 * Checks how the shipped curtain fades in and out: its alpha, when it is switched on or off, and
 * when its callback comes. Each test starts from a fresh copy that is already opaque and active,
 * calls HideCurtain or ShowCurtain, steps whole frames with Seconds, and compares the result with
 * fixed values or the engine's default ease. The callbacks add to shown and hidden, so the
 * counters tell which fade reached its end.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/tween/Ease.h"
#include "screens/Curtain.h"
#include "screens/ShippedSceneTest.h"

namespace zm::test {
namespace {

using Tarnwick::Curtain;

// The shipped curtain, copied into a scene as the flow copies it.
class CurtainTest : public ShippedSceneTest {
protected:
    void SetUp() override {
        ShippedSceneTest::SetUp();
        curtain = CopyOf<Curtain>("templates/ui/Curtain.json");
        ASSERT_NE(curtain, nullptr);
    }

    // Rounds to the nearest whole frame at 60 per second, since the cast alone would cut off the
    // fraction: 0.55 seconds gives 33.5, so 33 frames.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    Curtain* curtain = nullptr;
    int shown = 0;
    int hidden = 0;
};

TEST_F(CurtainTest, TheCurtainCoversTheScreenFromTheStart) {
    EXPECT_TRUE(curtain->IsActive());
    EXPECT_FLOAT_EQ(curtain->Alpha(), 1.0f);
}

TEST_F(CurtainTest, InstantChangesHappenAtOnceAndCallNothing) {
    curtain->HideCurtain(true, [this] { ++hidden; });
    EXPECT_FALSE(curtain->IsActive());
    EXPECT_FLOAT_EQ(curtain->Alpha(), 0.0f);

    curtain->ShowCurtain(true, [this] { ++shown; });
    EXPECT_TRUE(curtain->IsActive());
    EXPECT_FLOAT_EQ(curtain->Alpha(), 1.0f);
    // Waits twice a fade's length, so a callback that was merely put off would be counted too.
    Seconds(2.0f);
    EXPECT_EQ(shown + hidden, 0);
}

TEST_F(CurtainTest, AHidingFadeTakesOneSecondThenSwitchesTheCurtainOffAndCallsBack) {
    curtain->HideCurtain(false, [this] {
        EXPECT_FALSE(curtain->IsActive());  // off before the callback runs
        ++hidden;
    });
    Seconds(0.5f);
    EXPECT_TRUE(curtain->IsActive());
    EXPECT_NEAR(curtain->Alpha(), 1.0f - engine::Evaluate(engine::Ease::Default, 0.5f), 0.02f);
    EXPECT_EQ(hidden, 0);
    // 30 frames have run and 33 more make 63, three past the one-second end of the fade.
    Seconds(0.55f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(curtain->IsActive());
    EXPECT_FLOAT_EQ(curtain->Alpha(), 0.0f);
}

TEST_F(CurtainTest, AShowingFadeStartsFromClearAndCallsBackWhenCovered) {
    curtain->HideCurtain(true);
    curtain->ShowCurtain(false, [this] { ++shown; });
    EXPECT_TRUE(curtain->IsActive());
    EXPECT_FLOAT_EQ(curtain->Alpha(), 0.0f);
    Seconds(1.05f);
    EXPECT_EQ(shown, 1);
    EXPECT_FLOAT_EQ(curtain->Alpha(), 1.0f);
}

// A new fade stops the running one where it stands: the hiding fade's end (switching the curtain
// off and its callback) never comes, and the alpha jumps to clear before it rises.
TEST_F(CurtainTest, AShowingFadeCancelsARunningHidingFade) {
    curtain->HideCurtain(false, [this] { ++hidden; });
    Seconds(0.5f);
    curtain->ShowCurtain(false, [this] { ++shown; });
    EXPECT_FLOAT_EQ(curtain->Alpha(), 0.0f);
    // 36 frames on top of the first 30 go past the point where the hiding fade would have ended,
    // while the showing fade still has 24 to go.
    Seconds(0.6f);
    EXPECT_EQ(hidden, 0);
    EXPECT_TRUE(curtain->IsActive());
    Seconds(0.5f);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 0);
    EXPECT_TRUE(curtain->IsActive());
    EXPECT_FLOAT_EQ(curtain->Alpha(), 1.0f);
}

TEST_F(CurtainTest, TheDumpHasTheCurtainsState) {
    curtain->HideCurtain(false);
    Seconds(0.25f);
    nlohmann::ordered_json state;
    engine.DumpSections().WriteTo(state);
    EXPECT_EQ(state["curtain"]["active"], true);
    EXPECT_NEAR(state["curtain"]["alpha"].get<double>(), 1.0f - engine::Evaluate(engine::Ease::Default, 0.25f), 0.02);
}

}  // namespace
}  // namespace zm::test
