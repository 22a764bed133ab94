/*
 * Pins the generator's exact output for one seed, then checks repeatability, bounds and spread.
 * Each test seeds its own Random, so a failure repeats from run to run and no test shifts
 * another's draws. Bounds are checked over many draws, while the edge cases of a range are called
 * directly with fixed arguments.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

constexpr int kDraws = 20000;

// Replays and saved end-to-end expectations depend on these: changing the generator or a
// distribution must be a visible decision, not an accident.
TEST(RandomTest, SeedOneGivesThePinnedSequence) {
    Random bits(1);
    for (std::uint32_t expected : {1695105466u, 1423115009u, 634581793u, 1068227753u}) {
        EXPECT_EQ(bits.NextBits(), expected);
    }
    // A fresh generator for each kind of draw makes every list start from the same first bits. The
    // integers below equal the pinned bits modulo 100: 1695105466 gives 66 and 1423115009 gives 9.
    Random values(1);
    for (float expected : {0.394672483f, 0.331344813f, 0.147750095f}) {
        EXPECT_EQ(values.Value(), expected);
    }
    Random integers(1);
    for (int expected : {66, 9, 93, 53, 6}) {
        EXPECT_EQ(integers.Range(0, 100), expected);
    }
}

TEST(RandomTest, TheSameSeedRepeatsTheSequenceAndReseedingRestartsIt) {
    Random a(42);
    Random b(42);
    Random other(43);
    std::vector<std::uint32_t> first;
    int differences = 0;
    for (int i = 0; i < 100; ++i) {
        const std::uint32_t drawn = a.NextBits();
        first.push_back(drawn);
        EXPECT_EQ(drawn, b.NextBits());
        differences += drawn != other.NextBits() ? 1 : 0;
    }
    // Two different streams may still agree on a draw by chance, so not all 100 have to differ.
    EXPECT_GT(differences, 90);

    a.Seed(42);
    for (std::uint32_t expected : first) {
        EXPECT_EQ(a.NextBits(), expected);
    }
}

TEST(RandomTest, ValueReachesBothEndsOfZeroToOne) {
    EXPECT_EQ(Random::UnitFromBits(0u), 0.0f);
    // The low eight bits don't count: 0xFF gives zero, and 0x80000000 shifted right by eight is
    // 8388608. Dividing by 16777215, the largest 24-bit value, rather than by 2^24 is what lets
    // 1.0 be reached.
    EXPECT_EQ(Random::UnitFromBits(0xFFu), 0.0f);
    EXPECT_EQ(Random::UnitFromBits(0xFFFFFFFFu), 1.0f);
    EXPECT_EQ(Random::UnitFromBits(0x80000000u), 8388608.0f / 16777215.0f);
}

TEST(RandomTest, FloatRangesStayWithinTheirBounds) {
    struct Case {
        float a, b;
    };
    // Reversed bounds (10, 2) must work like (2, 10), and (3, 3) must give 3 on each draw.
    const Case cases[] = {{0.0f, 1.0f},  {0.8f, 1.2f}, {-4.0f, 4.0f},
                          {10.0f, 2.0f}, {3.0f, 3.0f}, {-1e6f, 1e6f}};
    Random random(7);
    for (const Case& c : cases) {
        const float low = std::min(c.a, c.b);
        const float high = std::max(c.a, c.b);
        float seenLow = high;
        float seenHigh = low;
        for (int i = 0; i < kDraws; ++i) {
            const float drawn = random.Range(c.a, c.b);
            ASSERT_GE(drawn, low);
            ASSERT_LE(drawn, high);
            seenLow = std::min(seenLow, drawn);
            seenHigh = std::max(seenHigh, drawn);
        }
        EXPECT_LE(seenLow - low, (high - low) * 0.01f) << "spread over the whole range";
        EXPECT_LE(high - seenHigh, (high - low) * 0.01f);
    }
}

TEST(RandomTest, IntegerRangeHitsEveryValueAndNeverTheUpperEnd) {
    struct Case {
        int a, b;
    };
    const Case cases[] = {{0, 2}, {-3, 4}, {50, 100}, {1000, 1250}};
    Random random(11);
    for (const Case& c : cases) {
        std::set<int> seen;
        // 80000 draws over at most 250 values give each about 320 hits, so a missing value points
        // to the range, not to bad luck.
        for (int i = 0; i < kDraws * 4; ++i) {
            const int drawn = random.Range(c.a, c.b);
            ASSERT_GE(drawn, c.a);
            ASSERT_LT(drawn, c.b);
            seen.insert(drawn);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.b - c.a)) << c.a << ".." << c.b;
    }
}

TEST(RandomTest, IntegerRangeEdges) {
    Random random(3);
    // Unlike the float overload, an empty or reversed integer range returns its first argument.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(-7, -6), -7);
    // The width, 4294967295, doesn't fit an int, so a signed subtraction of the bounds would
    // overflow here.
    for (int i = 0; i < 100; ++i) {
        const int drawn = random.Range(INT_MIN, INT_MAX);
        EXPECT_LT(drawn, INT_MAX);
    }
}

TEST(RandomTest, PointsInsideAndOnTheUnitShapes) {
    Random random(5);
    // For evenly spread points the mean of 20000 draws strays about 0.0035 per axis, well inside
    // the 0.02 allowed below.
    glm::vec2 circleSum(0.0f);
    glm::vec3 sphereSum(0.0f);
    for (int i = 0; i < kDraws; ++i) {
        const glm::vec2 inCircle = random.InsideUnitCircle();
        const glm::vec3 inSphere = random.InsideUnitSphere();
        const glm::vec3 onSphere = random.OnUnitSphere();
        ASSERT_LE(glm::length(inCircle), 1.0f);
        ASSERT_LE(glm::length(inSphere), 1.0f);
        ASSERT_NEAR(glm::length(onSphere), 1.0f, 1e-5f);
        circleSum += inCircle;
        sphereSum += inSphere;
    }
    // Centred: a sampler stuck in one quadrant or octant would drift far from zero.
    EXPECT_LT(glm::length(circleSum / static_cast<float>(kDraws)), 0.02f);
    EXPECT_LT(glm::length(sphereSum / static_cast<float>(kDraws)), 0.02f);
}

}  // namespace
}  // namespace engine
