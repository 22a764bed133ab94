/*
 * Pins the rotation conventions that the quaternion helpers share: angles in degrees, forward +Z,
 * right +X and up +Y, with roll applied first, then pitch, then yaw. Most results are judged by
 * the rotation they perform, through Near on a turned vector or SameRotation, because q and -q
 * stand for the same turn. Exact comparison is kept for cases where a function must return its
 * target or zero without any rounding.
 */
#include "engine/math/Quaternions.h"

#include <gtest/gtest.h>

#include "engine/math/Approx.h"
#include "engine/math/Scalars.h"
#include "engine/math/Vectors.h"

namespace engine {
namespace {

using test::Near;
using test::SameRotation;

constexpr glm::vec3 kForward = Vectors::kForward;
constexpr glm::vec3 kRight = Vectors::kRight;
constexpr glm::vec3 kUp = Vectors::kUp;

// One rotation applied to one vector; the reason is printed when the case fails.
struct EulerCase {
    glm::vec3 degrees;
    glm::vec3 input;
    glm::vec3 expected;
    const char* why;
};

// Pins the handedness and the Z, X, Y order: the mixed cases come out differently in any other order.
const EulerCase kEulerCases[] = {
    {{0, 90, 0}, kForward, kRight, "positive yaw turns forward toward right"},
    {{90, 0, 0}, kForward, -kUp, "positive pitch turns forward down"},
    {{0, 0, 90}, kRight, kUp, "positive roll turns right toward up"},
    {{0, -90, 0}, kForward, -kRight, "negative yaw turns left"},
    {{0, 180, 0}, kRight, -kRight, "half turn"},
    {{90, 90, 0}, kRight, -kForward, "pitch before yaw"},
    {{0, 90, 90}, kUp, kForward, "roll before yaw"},
    {{90, 0, 90}, kRight, kForward, "roll before pitch"},
    {{30, 0, 0}, kForward, {0, -0.5f, 0.8660254f}, "degrees, not radians"},
};

TEST(QuaternionsTest, EulerFollowsTheWorldConventions) {
    // In the "pitch before yaw" case, pitch about right leaves the right vector alone and yaw then
    // takes it to -forward. With yaw first it would reach -forward and then be pitched to up.
    for (const EulerCase& c : kEulerCases) {
        EXPECT_TRUE(Near(Quaternions::Euler(c.degrees) * c.input, c.expected)) << c.why;
    }
}

TEST(QuaternionsTest, EulerIsYawTimesPitchTimesRoll) {
    const glm::vec3 angles[] = {{10, 20, 30}, {-45, 170, 5}, {80, -30, 200}};
    for (const glm::vec3& a : angles) {
        // A quaternion product applies its rightmost factor first, so roll about forward acts
        // before pitch and yaw.
        const glm::quat composed = Quaternions::AngleAxis(a.y, kUp) * Quaternions::AngleAxis(a.x, kRight) *
                                   Quaternions::AngleAxis(a.z, kForward);
        EXPECT_TRUE(SameRotation(Quaternions::Euler(a), composed));
    }
}

TEST(QuaternionsTest, ToEulerRebuildsTheRotationWithAnglesInZeroTo360) {
    // Pitches of 90 and -90 are where yaw and roll turn about the same line and cannot be told
    // apart; 89.99 and -89.9 probe the approach to that point.
    const glm::vec3 angles[] = {{0, 0, 0},      {10, 20, 30},     {-10, -20, -30}, {45, 270, 10},
                                {89, 10, 10},   {90, 30, 0},      {-90, 45, 0},    {120, 0, 0},
                                {0, 359.9f, 0}, {89.99f, 10, 25}, {-89.9f, 10, 25}};
    for (const glm::vec3& a : angles) {
        const glm::quat rotation = Quaternions::Euler(a);
        const glm::vec3 euler = Quaternions::ToEuler(rotation);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(euler[axis], 0.0f);
            EXPECT_LT(euler[axis], 360.0f);
        }
        // Different angles can describe one rotation, for example {120, 0, 0} and {60, 180, 180},
        // so the rotations are compared and not the angles.
        EXPECT_TRUE(SameRotation(Quaternions::Euler(euler), rotation)) << a.x << ", " << a.y << ", " << a.z;
    }
    // Away from steep pitches the angles themselves must come back, wrapped by 360: -10 becomes
    // 350.
    EXPECT_TRUE(Near(Quaternions::ToEuler(Quaternions::Euler(-10, -20, -30)), {350, 340, 330}, 1e-3f));
}

TEST(QuaternionsTest, LookRotationPointsForwardAtTheTargetAndKeepsUpUpright) {
    const glm::vec3 directions[] = {kForward, -kForward, kRight, {1, 1, 1}, {-3, -2, 0.5f}, {0, -0.2f, -5}};
    for (const glm::vec3& direction : directions) {
        const glm::quat rotation = Quaternions::LookRotation(direction);
        EXPECT_TRUE(Near(Quaternions::Forward(rotation), glm::normalize(direction)));
        // A right vector without height means the view is level. That alone would also accept a
        // view hanging upside down, which the next check rules out.
        EXPECT_NEAR(Quaternions::Right(rotation).y, 0.0f, 1e-5f) << "no roll";
        EXPECT_GT(Quaternions::Up(rotation).y, 0.0f);
    }
}

TEST(QuaternionsTest, LookRotationOfZeroKeepsTheFallbackAndHandlesForwardAlongUp) {
    const glm::quat current = Quaternions::Euler(0, 40, 0);
    EXPECT_TRUE(SameRotation(Quaternions::LookRotation(glm::vec3(0.0f)), Quaternions::kIdentity));
    // A zero direction has nothing to look at, so the third argument is returned; without one the
    // result is the identity.
    EXPECT_TRUE(SameRotation(Quaternions::LookRotation(glm::vec3(0.0f), kUp, current), current));

    // Looking along up leaves no sideways direction to derive from the two vectors. Turning
    // forward straight to up or down goes about the right axis, so right has to stay where it was.
    for (const glm::vec3& vertical : {kUp, -kUp, kUp * 4.0f}) {
        const glm::quat rotation = Quaternions::LookRotation(vertical);
        EXPECT_TRUE(Near(Quaternions::Forward(rotation), glm::normalize(vertical)));
        EXPECT_TRUE(Near(Quaternions::Right(rotation), kRight)) << "shortest turn from the identity";
    }
}

TEST(QuaternionsTest, FromToRotationTakesFromOntoTo) {
    // Besides ordinary pairs, the list has parallel vectors of different length and two opposite
    // pairs, where the cross product is zero and gives no axis to turn about.
    const glm::vec3 pairs[][2] = {{kForward, kRight},
                                  {{1, 2, 3}, {-2, 0, 1}},
                                  {kUp, kUp * 5.0f},
                                  {kRight, -kRight},
                                  {{1, 1, 0}, {-2, -2, 0}}};
    for (const auto& pair : pairs) {
        const glm::quat rotation = Quaternions::FromToRotation(pair[0], pair[1]);
        // Just the direction reached is checked, since any perpendicular axis is a valid half turn
        // between opposites.
        EXPECT_TRUE(Near(rotation * glm::normalize(pair[0]), glm::normalize(pair[1])));
    }
    EXPECT_TRUE(SameRotation(Quaternions::FromToRotation(glm::vec3(0.0f), kUp), Quaternions::kIdentity));
}

TEST(QuaternionsTest, RotateTowardsStepsByAtMostTheLimitAndLandsExactly) {
    const glm::quat from = Quaternions::kIdentity;
    const glm::quat to = Quaternions::Euler(0, 90, 0);

    // The whole turn is 90 degrees, so a step of 30 leaves 60.
    const glm::quat step = Quaternions::RotateTowards(from, to, 30.0f);
    EXPECT_NEAR(Quaternions::Angle(from, step), 30.0f, 1e-2f);
    EXPECT_NEAR(Quaternions::Angle(step, to), 60.0f, 1e-2f);

    // A limit just above the 90 degree gap must return the target itself, component for component,
    // and not a blend close to it.
    EXPECT_EQ(Quaternions::RotateTowards(from, to, 90.5f), to);
    EXPECT_EQ(Quaternions::RotateTowards(from, to, 1000.0f), to);
}

TEST(QuaternionsTest, AngleIsTheTurnBetweenRotationsWhicheverSignTheyCarry) {
    const glm::quat a = Quaternions::Euler(0, 10, 0);
    EXPECT_NEAR(Quaternions::Angle(a, Quaternions::Euler(0, 100, 0)), 90.0f, 1e-2f);
    // From 10 to 350 the short way is 20 degrees, not 340.
    EXPECT_NEAR(Quaternions::Angle(a, Quaternions::Euler(0, 350, 0)), 20.0f, 1e-2f);
    EXPECT_EQ(Quaternions::Angle(a, -a), 0.0f);
}

TEST(QuaternionsTest, SlerpAndLerpTakeTheShortWayAndClampT) {
    const glm::quat a = Quaternions::Euler(0, 10, 0);
    // Negated, so a naive blend would take the long way round.
    const glm::quat b = -Quaternions::Euler(0, 50, 0);
    const glm::quat halfway = Quaternions::Euler(0, 30, 0);

    EXPECT_TRUE(SameRotation(Quaternions::Slerp(a, b, 0.5f), halfway));
    // Halfway along, a normalised straight blend bisects the arc, so Lerp agrees with Slerp here.
    // At other values of t between the ends the two generally differ.
    EXPECT_TRUE(SameRotation(Quaternions::Lerp(a, b, 0.5f), halfway));
    EXPECT_TRUE(SameRotation(Quaternions::Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(SameRotation(Quaternions::Lerp(a, b, -1.0f), a));
    // The arc is 40 degrees, so t = 2 without clamping goes to 10 + 2 * 40 = 90.
    EXPECT_TRUE(SameRotation(Quaternions::SlerpUnclamped(a, b, 2.0f), Quaternions::Euler(0, 90, 0)));
}

}  // namespace
}  // namespace engine
