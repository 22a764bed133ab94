/*
 * Runs each listed easing function through its end points, out-of-range input and midpoint, then
 * checks the in-out ones for symmetry. The table supplies the expected midpoints, and the case
 * name is printed on failure.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct EaseCase {
    Ease ease;
    const char* name;
    float halfway;
};

// The halfway values tell the curves apart: a wrong formula or a swapped In/Out shows up here.
const EaseCase kEases[] = {
    {Ease::Default, "Default (OutQuad)", 0.75f}, {Ease::Linear, "Linear", 0.5f},
    {Ease::InSine, "InSine", 0.2928932f},        {Ease::OutSine, "OutSine", 0.7071068f},
    {Ease::InOutSine, "InOutSine", 0.5f},        {Ease::InQuad, "InQuad", 0.25f},
    {Ease::OutQuad, "OutQuad", 0.75f},           {Ease::InOutQuad, "InOutQuad", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},          {Ease::OutCubic, "OutCubic", 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.5f},      {Ease::InQuart, "InQuart", 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.9375f},       {Ease::InOutQuart, "InOutQuart", 0.5f},
    {Ease::InBack, "InBack", -0.0876975f},       {Ease::OutBack, "OutBack", 1.0876975f},
    {Ease::InOutBack, "InOutBack", 0.5f},
};

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndPassesItsHalfwayValue) {
    for (const EaseCase& c : kEases) {
        // Compared exactly, so the ends may not carry rounding error from sines or powers.
        EXPECT_EQ(Evaluate(c.ease, 0.0f), 0.0f) << c.name;
        EXPECT_EQ(Evaluate(c.ease, 1.0f), 1.0f) << c.name;
        // The clamp applies to the input, not the result: InBack dips to about -0.088 halfway and
        // OutBack rises to about 1.088, and both must pass through.
        EXPECT_EQ(Evaluate(c.ease, -0.5f), 0.0f) << c.name << " clamps below";
        EXPECT_EQ(Evaluate(c.ease, 1.5f), 1.0f) << c.name << " clamps above";
        EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.halfway, 1e-5f) << c.name;
    }
}

TEST(EaseTest, InOutEasesAreSymmetricAboutTheMiddle) {
    for (Ease ease :
         {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutBack}) {
        for (float t : {0.1f, 0.3f, 0.45f}) {
            // The in-out eases share the midpoint 0.5, so these samples lie off it. For InOutQuad,
            // 0.3 gives 2 · 0.09 = 0.18 and 0.7 gives 0.82, which add up to 1.
            EXPECT_NEAR(Evaluate(ease, t) + Evaluate(ease, 1.0f - t), 1.0f, 1e-5f) << static_cast<int>(ease);
        }
    }
}

}  // namespace
}  // namespace engine
