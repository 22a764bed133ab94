/*
 * Checks the vector helpers against hand-computed results, with the same axes as the rotations:
 * forward +Z, right +X, up +Y. Inputs often have lengths other than one, or are zero, parallel or
 * opposite, because those are the cases where normalising or taking a cross product breaks down.
 */
#include "engine/math/Vectors.h"

#include <gtest/gtest.h>

#include "engine/math/Approx.h"

namespace engine {
namespace {

using test::Near;

constexpr glm::vec3 kForward = Vectors::kForward;
constexpr glm::vec3 kRight = Vectors::kRight;
constexpr glm::vec3 kUp = Vectors::kUp;

TEST(VectorsTest, AngleIsUnsignedAndZeroForZeroVectors) {
    // The length of 3 must not affect the angle.
    EXPECT_NEAR(Vectors::Angle(kForward, kRight * 3.0f), 90.0f, 1e-4f);
    EXPECT_NEAR(Vectors::Angle(kForward, -kForward), 180.0f, 1e-4f);
    EXPECT_NEAR(Vectors::Angle({1, 0, 1}, kRight), 45.0f, 1e-4f);
    // A zero vector has no direction, so the result is 0 instead of the NaN that dividing by its
    // length would give.
    EXPECT_EQ(Vectors::Angle(glm::vec3(0.0f), kRight), 0.0f);
}

TEST(VectorsTest, SignedAngleIsPositiveFromForwardTowardRightAboutUp) {
    struct Case {
        glm::vec3 from, to, axis;
        float expected;
    };
    // The sign depends on the axis the turn is seen about: forward to right is +90 about up and
    // -90 about down.
    const Case cases[] = {
        {kForward, kRight, kUp, 90.0f},
        {kForward, -kRight, kUp, -90.0f},
        {kForward, kRight, -kUp, -90.0f},
        {kForward, {1, 0, 1}, kUp, 45.0f},
        {kForward, kUp, kRight, -90.0f},  // pitching up is a negative turn about right
        {kForward, kForward * 2.0f, kUp, 0.0f},
        {kForward, -kForward, kUp, 180.0f},  // the cross product is zero: counts as positive
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Vectors::SignedAngle(c.from, c.to, c.axis), c.expected, 1e-3f);
    }
}

TEST(VectorsTest, SlerpTurnsTheDirectionAndInterpolatesTheLength) {
    struct Case {
        glm::vec3 a, b;
        float t;
        glm::vec3 expected;
    };
    // Each component of a unit vector halfway between right and forward. The length at t = 0.5
    // lies midway between 1 and 3, hence the factor of 2 below.
    const float diagonal = std::sqrt(0.5f);
    // Values of t outside 0 to 1 stop at the ends. From up to five times up, t = 0.25 gives length
    // 1 + 0.25 * 4 = 2. A zero start has no direction of its own and takes that of the other end.
    const Case cases[] = {
        {kRight, kForward * 3.0f, 0.5f, glm::vec3(diagonal, 0, diagonal) * 2.0f},
        {kRight, kForward * 3.0f, 0.0f, kRight},
        {kRight, kForward * 3.0f, 1.0f, kForward * 3.0f},
        {kRight, kForward * 3.0f, -1.0f, kRight},
        {kRight, kForward * 3.0f, 2.0f, kForward * 3.0f},
        {kUp, kUp * 5.0f, 0.25f, kUp * 2.0f},
        {glm::vec3(0.0f), kUp * 4.0f, 0.5f, kUp * 2.0f},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Vectors::Slerp(c.a, c.b, c.t), c.expected)) << "t " << c.t;
    }
}

TEST(VectorsTest, SlerpBetweenOppositeDirectionsPassesThroughAPerpendicular) {
    // Opposite directions do not define which way to turn, so the test accepts any perpendicular
    // and fixes just the length, (1 + 3) / 2 = 2.
    const glm::vec3 halfway = Vectors::Slerp(kRight, -kRight * 3.0f, 0.5f);
    EXPECT_NEAR(glm::length(halfway), 2.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(halfway, kRight), 0.0f, 1e-4f);
}

TEST(VectorsTest, MoveTowardsNeverOvershootsAndLandsExactly) {
    struct Case {
        glm::vec3 current, target;
        float maxDelta;
        glm::vec3 expected;
    };
    // The second case moves 2.5 along a distance of 5, which is half of (3, 4, 0). The last has
    // neither distance nor allowance and must not divide by zero.
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, 3.0f, {3, 0, 0}},
        {{0, 0, 0}, {3, 4, 0}, 2.5f, {1.5f, 2, 0}},
        {{0, 0, 0}, {0.1f, 0.2f, 0.3f}, 1.0f, {0.1f, 0.2f, 0.3f}},
        {{1, 1, 1}, {1, 1, 1}, 0.0f, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        const glm::vec3 moved = Vectors::MoveTowards(c.current, c.target, c.maxDelta);
        EXPECT_TRUE(Near(moved, c.expected));
        EXPECT_LE(glm::length(moved - c.current), c.maxDelta + 1e-5f);
    }
    const glm::vec3 target(0.3f, -0.7f, 1.1f);
    // The distance is about 0.17, within the step of 0.5, so the target itself is returned without
    // rounding error.
    EXPECT_EQ(Vectors::MoveTowards({0.2f, -0.6f, 1.0f}, target, 0.5f), target) << "exactly, not nearly";
}

TEST(VectorsTest, ClampMagnitudeProjectOnPlaneAndHorizontalDistance) {
    // The length is 5, so a limit of 1 divides each component by 5. A limit above the length
    // changes nothing.
    EXPECT_TRUE(Near(Vectors::ClampMagnitude({3, 4, 0}, 1.0f), {0.6f, 0.8f, 0}));
    EXPECT_TRUE(Near(Vectors::ClampMagnitude({3, 4, 0}, 10.0f), {3, 4, 0}));

    // The normal is five units long and still removes exactly the y part. A zero normal describes
    // no plane and leaves the vector as it is.
    EXPECT_TRUE(Near(Vectors::ProjectOnPlane({1, 2, 3}, kUp * 5.0f), {1, 0, 3}));
    EXPECT_TRUE(Near(Vectors::ProjectOnPlane({1, 2, 3}, glm::vec3(0.0f)), {1, 2, 3}));

    // The height difference of 107 is ignored; 3 and 4 across the ground give 5.
    EXPECT_FLOAT_EQ(Vectors::HorizontalDistance({0, 100, 0}, {3, -7, 4}), 5.0f);
}

}  // namespace
}  // namespace engine
