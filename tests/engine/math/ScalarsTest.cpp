/*
 * Runs tables and single values through the scalar helpers, with most cases at the places where
 * they wrap, clamp or would divide by zero.
 */
#include "engine/math/Scalars.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ScalarsTest, RepeatAndDeltaAngleWrapIntoTheirRanges) {
    struct Case {
        float t, length, expected;
    };
    const Case repeats[] = {
        {370, 360, 10}, {-10, 360, 350}, {720, 360, 0}, {-1e-7f, 360, 0}, {2.5f, 1, 0.5f}};
    for (const Case& c : repeats) {
        EXPECT_NEAR(Scalars::Repeat(c.t, c.length), c.expected, 1e-4f) << c.t;
        // The range excludes its upper end. For -1e-7, adding 360 rounds to 360 itself in a float,
        // so the result has to become 0.
        EXPECT_LT(Scalars::Repeat(c.t, c.length), c.length);
    }

    struct AngleCase {
        float current, target, expected;
    };
    // Differences take the short way, so 350 to 10 is +20. A half turn counts as +180, and whole
    // turns drop out: 540 acts as 180 and -720 as 0.
    const AngleCase deltas[] = {{10, 30, 20},  {350, 10, 20}, {10, 350, -20},
                                {0, 180, 180}, {0, 540, 180}, {-720, 90, 90}};
    for (const AngleCase& c : deltas) {
        EXPECT_NEAR(Scalars::DeltaAngle(c.current, c.target), c.expected, 1e-4f)
            << c.current << " to " << c.target;
    }
}

TEST(ScalarsTest, MoveTowardsStopsOnTheTarget) {
    EXPECT_EQ(Scalars::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Scalars::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_EQ(Scalars::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);

    EXPECT_NEAR(Scalars::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f) << "the short way round";
    // The gap is 20 and the limit 30, so the result is the target as given, 10 and not 370.
    EXPECT_EQ(Scalars::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(ScalarsTest, LerpClampsAndInverseLerpHandlesEqualEnds) {
    EXPECT_EQ(Scalars::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Scalars::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_EQ(Scalars::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // (9 - 2) / 2 is 3.5 and is clamped to 1.
    EXPECT_EQ(Scalars::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // Equal ends would divide by zero; the answer is defined as 0.
    EXPECT_EQ(Scalars::InverseLerp(2.0f, 2.0f, 2.0f), 0.0f);
}

TEST(ScalarsTest, ApproximatelyIsRelativeForLargeValuesAndAbsoluteNearZero) {
    EXPECT_TRUE(Scalars::Approximately(1.0f, 1.0f + 1e-7f));
    // A gap of 0.05 passes because it is tiny beside 100000, while 0.001 beside 1 fails below.
    EXPECT_TRUE(Scalars::Approximately(100000.0f, 100000.05f));
    EXPECT_TRUE(Scalars::Approximately(0.0f, 1e-7f));
    EXPECT_FALSE(Scalars::Approximately(1.0f, 1.001f));
    EXPECT_FALSE(Scalars::Approximately(0.0f, 1e-4f));
}

}  // namespace
}  // namespace engine
