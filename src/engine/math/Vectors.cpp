/*
 * Stateless geometry on glm vectors: angles, interpolation, bounded steps and projection. Lengths
 * or length products that serve as divisors are tested first, so that degenerate input gives a
 * defined fallback instead of NaNs. Slerp draws on the most helpers: it falls back to
 * LerpUnclamped for tiny or parallel input and to AnyPerpendicular for opposite directions.
 */
#include "engine/math/Vectors.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/rotate_vector.hpp>

#include "engine/math/Scalars.h"

namespace engine {

namespace {

// Below this, the product of two lengths is treated as zero: the angle is then undefined.
constexpr float kTinyLengthProduct = 1e-15f;
constexpr float kTinyLength = 1e-5f;
constexpr float kTinyAngle = 1e-6f;

}  // namespace

float Vectors::Angle(const glm::vec3& from, const glm::vec3& to) {
    // One square root of the multiplied squared lengths replaces two separate length calls.
    const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (lengths < kTinyLengthProduct) {
        return 0.0f;
    }
    // Rounding can push the quotient slightly past 1 for parallel vectors, and acos would then
    // return NaN.
    const float cosine = std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

float Vectors::SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
    const float unsignedAngle = Angle(from, to);
    // Only the sign of the dot product is used, so axis needs no unit length.
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -unsignedAngle : unsignedAngle;
}

glm::vec3 Vectors::Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
    return LerpUnclamped(a, b, Scalars::Clamp01(t));
}

glm::vec3 Vectors::LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t) {
    return a + (b - a) * t;
}

// Works in radians, as glm::rotate expects. From (2,0,0) to (0,4,0) at t = 0.5, the direction
// turns 45 of the 90 degrees and the length becomes 3, giving about (2.12, 2.12, 0).
glm::vec3 Vectors::Slerp(const glm::vec3& a, const glm::vec3& b, float t) {
    t = Scalars::Clamp01(t);
    const float lengthA = glm::length(a);
    const float lengthB = glm::length(b);
    // A near-zero vector has no usable direction, so the blend is linear.
    if (lengthA < kTinyLength || lengthB < kTinyLength) {
        return LerpUnclamped(a, b, t);
    }
    const glm::vec3 directionA = a / lengthA;
    const glm::vec3 directionB = b / lengthB;
    const float angle = std::acos(std::clamp(glm::dot(directionA, directionB), -1.0f, 1.0f));
    if (angle < kTinyAngle) {
        return LerpUnclamped(a, b, t);
    }
    glm::vec3 axis = glm::cross(directionA, directionB);
    const float axisLength = glm::length(axis);
    // The cross product also vanishes for opposite directions, where it can't be normalized;
    // parallel ones have already returned above.
    axis = axisLength < kTinyLength ? AnyPerpendicular(directionA) : axis / axisLength;
    const glm::vec3 direction = glm::rotate(directionA, angle * t, axis);
    return direction * Scalars::LerpUnclamped(lengthA, lengthB, t);
}

glm::vec3 Vectors::MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta) {
    const glm::vec3 toTarget = target - current;
    const float distance = glm::length(toTarget);
    // The zero test matters for a negative maxDelta: the first condition then fails even at
    // distance 0, and the division below would give NaN.
    if (distance <= maxDelta || distance == 0.0f) {
        return target;
    }
    return current + toTarget / distance * maxDelta;
}

glm::vec3 Vectors::ClampMagnitude(const glm::vec3& vector, float maxLength) {
    const float length = glm::length(vector);
    if (length <= maxLength) {
        return vector;
    }
    return vector / length * maxLength;
}

glm::vec3 Vectors::ProjectOnPlane(const glm::vec3& vector, const glm::vec3& planeNormal) {
    const float normalLengthSquared = glm::dot(planeNormal, planeNormal);
    if (normalLengthSquared < kTinyLengthProduct) {
        return vector;
    }
    // Dividing by the squared length lets the normal have other lengths than 1: (1,2,3) with
    // normal (0,2,0) gives 4 / 4 = 1, so (0,2,0) is subtracted and (1,0,3) remains.
    return vector - planeNormal * (glm::dot(vector, planeNormal) / normalLengthSquared);
}

float Vectors::HorizontalDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

glm::vec3 Vectors::NormalizedOrZero(const glm::vec3& vector) {
    const float length = glm::length(vector);
    if (length < kTinyLength) {
        return glm::vec3(0.0f);
    }
    return vector / length;
}

glm::vec3 Vectors::AnyPerpendicular(const glm::vec3& vector) {
    // Crossing with the axis the vector is least aligned with keeps the result well conditioned.
    const glm::vec3 magnitude = glm::abs(vector);
    // For (0,0,5) the x component is smallest, so the cross with kRight gives (0,5,0), normalized
    // to (0,1,0). Ties go to the earlier axis.
    if (magnitude.x <= magnitude.y && magnitude.x <= magnitude.z) {
        return glm::normalize(glm::cross(vector, kRight));
    }
    if (magnitude.y <= magnitude.z) {
        return glm::normalize(glm::cross(vector, kUp));
    }
    return glm::normalize(glm::cross(vector, kForward));
}

}  // namespace engine
