#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <ostream>

namespace engine::test {

constexpr float kTolerance = 1e-4f;

inline ::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected,
                                       float tolerance = kTolerance) {
    if (glm::length(actual - expected) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}

// q and -q are the same rotation. The distance between the quaternions is about half the angle
// between the rotations in radians, so the tolerance is roughly in radians too.
inline ::testing::AssertionResult SameRotation(const glm::quat& actual, const glm::quat& expected,
                                               float tolerance = kTolerance) {
    const float distance = std::min(glm::length(actual - expected), glm::length(actual + expected));
    if (distance <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "(w " << actual.w << ", " << actual.x << ", " << actual.y << ", " << actual.z << ") is not (w "
           << expected.w << ", " << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace engine::test
