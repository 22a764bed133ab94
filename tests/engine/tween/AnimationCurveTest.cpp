/*
 * Samples animation curves at chosen times and compares the results with values worked out by
 * hand. One table covers curves from no keys to three, including times outside the keys, where the
 * nearest end value holds and an empty curve gives 0. A second test adds keys to an existing curve
 * and checks both their order and the values read back.
 */
#include "engine/tween/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

struct Sample {
    float time;
    float expected;
};

struct CurveCase {
    const char* name;
    AnimationCurve curve;
    std::vector<Sample> samples;
};

TEST(AnimationCurveTest, EvaluatesKeysHermiteSegmentsAndHoldsTheEnds) {
    // As an outgoing tangent this makes a step: the key's value holds until the next key's time,
    // so 0.99 still gives 2 and 1 gives 5.
    const float infinity = std::numeric_limits<float>::infinity();
    // A key reads time, value, incoming tangent, outgoing tangent. In the two-second hump the
    // values contribute 0.5 + 0.5 at the midpoint and the tangents 0.125 · 2 · 1 each, which gives
    // 1.5.
    const CurveCase cases[] = {
        {"empty", AnimationCurve(), {{-1, 0}, {0, 0}, {5, 0}}},
        {"one key", AnimationCurve({{0.5f, 3, 1, 1}}), {{-1, 3}, {0.5f, 3}, {2, 3}}},
        {"linear",
         AnimationCurve::Linear(0, 0, 1, 2),
         {{0, 0}, {0.25f, 0.5f}, {1, 2}, {1.01f, 2}, {-0.5f, 0}}},
        // Flat tangents: the smoothstep 3s² - 2s³.
        {"ease in-out",
         AnimationCurve::EaseInOut(0, 0, 1, 1),
         {{0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}}},
        {"constant", AnimationCurve::Constant(0, 1, 0.7f), {{0, 0.7f}, {0.5f, 0.7f}, {3, 0.7f}}},
        // h01 + h11 · span · inTangent = 0.5 - 0.125 · 2 at the midpoint.
        {"steep arrival", AnimationCurve({{0, 0, 0, 0}, {1, 1, 2, 0}}), {{0.5f, 0.25f}}},
        // Tangents are per unit of time, so a segment twice as long bulges twice as far.
        {"two-second hump", AnimationCurve({{0, 1, 0, 1}, {2, 1, -1, 0}}), {{1, 1.5f}, {2, 1}, {2.5f, 1}}},
        {"three keys",
         AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}}),
         {{0.5f, 0.5f}, {1, 1}, {1.5f, 0.5f}, {2, 0}}},
        {"step", AnimationCurve({{0, 2, 0, infinity}, {1, 5, 0, 0}}), {{0, 2}, {0.99f, 2}, {1, 5}}},
        {"keys out of order", AnimationCurve({{1, 10, 0, 0}, {0, 0, 0, 0}}), {{0, 0}, {0.5f, 5}, {1, 10}}},
    };
    for (const CurveCase& c : cases) {
        for (const Sample& sample : c.samples) {
            EXPECT_NEAR(c.curve.Evaluate(sample.time), sample.expected, 1e-5f)
                << c.name << " at " << sample.time;
        }
    }
}

TEST(AnimationCurveTest, AddKeyKeepsTheKeysInTimeOrder) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    curve.AddKey({0.5f, 4, 0, 0});
    curve.AddKey({-1, 7, 0, 0});
    ASSERT_EQ(curve.Keys().size(), 4u);
    EXPECT_EQ(curve.Keys()[0].time, -1.0f);
    // The keys now stand at -1, 0, 0.5 and 1, so the one added first has moved to index 2.
    EXPECT_EQ(curve.Keys()[2].time, 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 4.0f);
    // The new earliest key takes over the hold before the start, which was 0 until then.
    EXPECT_FLOAT_EQ(curve.Evaluate(-2.0f), 7.0f);
}

}  // namespace
}  // namespace engine
