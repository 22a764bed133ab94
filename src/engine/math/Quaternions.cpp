#include "engine/math/Quaternions.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Scalars.h"

namespace engine {

namespace {

constexpr float kTinyLength = 1e-6f;
// cos(angle / 2) this close to 1 is treated as no turn at all.
constexpr float kSameRotation = 1e-6f;
// Below this |cos(pitch)| yaw and roll turn about the same axis (gimbal lock) and roll is noise.
constexpr double kGimbalLock = 1e-9;

float WrapDegrees(double radians) {
    return Scalars::Repeat(static_cast<float>(glm::degrees(radians)), 360.0f);
}

}  // namespace

glm::quat Quaternions::Euler(float x, float y, float z) {
    // The product of the turns about up, right and forward (in that order), multiplied out: each
    // turn has a single axis component, so the products of zeros are left out. Clips turn every
    // animated bone through this each frame.
    const float halfX = glm::radians(x) * 0.5f;
    const float halfY = glm::radians(y) * 0.5f;
    const float halfZ = glm::radians(z) * 0.5f;
    const float cx = std::cos(halfX);
    const float sx = std::sin(halfX);
    const float cy = std::cos(halfY);
    const float sy = std::sin(halfY);
    const float cz = std::cos(halfZ);
    const float sz = std::sin(halfZ);
    // Turn about up, then about right.
    const float w = cy * cx;
    const float i = cy * sx;
    const float j = sy * cx;
    const float k = -(sy * sx);
    // Then about forward.
    return glm::quat(w * cz - k * sz, i * cz + j * sz, j * cz - i * sz, w * sz + k * cz);
}

glm::quat Quaternions::Euler(const glm::vec3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

glm::vec3 Quaternions::ToEuler(const glm::quat& rotation) {
    // For R = Ry * Rx * Rz the matrix (row, column) entries are: (1,2) = -sin x, (0,2) = sin y cos x,
    // (2,2) = cos y cos x, (1,0) = sin z cos x, (1,1) = cos z cos x. glm indexes [column][row].
    // In double precision: near ±90 degrees of pitch the yaw and roll come from tiny entries.
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double cosX = std::hypot(m[0][1], m[1][1]);
    // atan2 rather than asin: asin loses precision right where the pitch nears ±90 degrees.
    const double x = std::atan2(-m[2][1], cosX);
    if (cosX < kGimbalLock) {
        // With z = 0: (0,0) = cos y and (2,0) = -sin y.
        return {WrapDegrees(x), WrapDegrees(std::atan2(-m[0][2], m[0][0])), 0.0f};
    }
    const double y = std::atan2(m[2][0], m[2][2]);
    const double z = std::atan2(m[0][1], m[1][1]);
    return {WrapDegrees(x), WrapDegrees(y), WrapDegrees(z)};
}

glm::quat Quaternions::AngleAxis(float degrees, const glm::vec3& axis) {
    const float length = glm::length(axis);
    if (length < kTinyLength) {
        return kIdentity;
    }
    return glm::angleAxis(glm::radians(degrees), axis / length);
}

glm::quat Quaternions::LookRotation(const glm::vec3& forward, const glm::vec3& up,
                                    const glm::quat& fallback) {
    const float forwardLength = glm::length(forward);
    if (forwardLength < kTinyLength) {
        return fallback;
    }
    const glm::vec3 z = forward / forwardLength;
    const glm::vec3 x = glm::cross(up, z);
    const float xLength = glm::length(x);
    if (xLength < kTinyLength) {
        return FromToRotation(Vectors::kForward, z);
    }
    const glm::vec3 right = x / xLength;
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(z, right), z)));
}

glm::quat Quaternions::FromToRotation(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 a = Vectors::NormalizedOrZero(from);
    const glm::vec3 b = Vectors::NormalizedOrZero(to);
    if (a == glm::vec3(0.0f) || b == glm::vec3(0.0f)) {
        return kIdentity;
    }
    const float cosine = glm::dot(a, b);
    if (cosine < -1.0f + kSameRotation) {
        return glm::angleAxis(glm::pi<float>(), Vectors::AnyPerpendicular(a));
    }
    // Half-angle form: q = (1 + cos, a × b) normalised, exact for every angle short of 180 degrees.
    const glm::vec3 axis = glm::cross(a, b);
    return glm::normalize(glm::quat(1.0f + cosine, axis.x, axis.y, axis.z));
}

glm::quat Quaternions::RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f || angle <= maxDegrees) {
        return to;
    }
    return SlerpUnclamped(from, to, maxDegrees / angle);
}

float Quaternions::Angle(const glm::quat& a, const glm::quat& b) {
    const float cosine = std::min(std::abs(glm::dot(a, b)), 1.0f);
    if (cosine > 1.0f - kSameRotation) {
        return 0.0f;
    }
    return glm::degrees(2.0f * std::acos(cosine));
}

glm::quat Quaternions::Slerp(const glm::quat& a, const glm::quat& b, float t) {
    return SlerpUnclamped(a, b, Scalars::Clamp01(t));
}

glm::quat Quaternions::SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t) {
    // glm::slerp takes the short way round and falls back to a linear blend for tiny angles.
    return glm::normalize(glm::slerp(a, b, t));
}

glm::quat Quaternions::Lerp(const glm::quat& a, const glm::quat& b, float t) {
    return LerpUnclamped(a, b, Scalars::Clamp01(t));
}

glm::quat Quaternions::LerpUnclamped(const glm::quat& a, const glm::quat& b, float t) {
    const glm::quat near = glm::dot(a, b) < 0.0f ? -b : b;
    const glm::quat blended = a * (1.0f - t) + near * t;
    const float length = glm::length(blended);
    if (length < kTinyLength) {
        return a;
    }
    return blended / length;
}

}  // namespace engine
