#pragma once

#include <glm/glm.hpp>

namespace engine {

// Vector helpers in the world's conventions: left-handed as the screen shows it, Y up, +Z forward,
// +X right. Angles are degrees.
class Vectors {
public:
    static constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
    static constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
    static constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};

    // Unsigned angle in [0, 180]; 0 when either vector is (nearly) zero.
    static float Angle(const glm::vec3& from, const glm::vec3& to);
    // Angle from `from` to `to`, positive when from × to points along `axis` (so a turn from forward
    // toward right about up is positive); a zero cross product counts as positive.
    static float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis);

    // t is clamped to 0..1.
    static glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);
    static glm::vec3 LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t);
    // Turns the direction at a steady angular rate and interpolates the length linearly; t is
    // clamped to 0..1. Opposite directions turn about an arbitrary perpendicular axis.
    static glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t);

    // Steps toward target by at most maxDelta in length and lands on it exactly when within reach.
    static glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta);
    static glm::vec3 ClampMagnitude(const glm::vec3& vector, float maxLength);
    // The part of `vector` that lies in the plane with this normal; a zero normal keeps the vector.
    static glm::vec3 ProjectOnPlane(const glm::vec3& vector, const glm::vec3& planeNormal);
    // Distance with the heights ignored.
    static float HorizontalDistance(const glm::vec3& a, const glm::vec3& b);
    // The unit vector, or zero for a (nearly) zero vector instead of NaNs.
    static glm::vec3 NormalizedOrZero(const glm::vec3& vector);
    // Some unit vector perpendicular to `vector` (which must not be zero).
    static glm::vec3 AnyPerpendicular(const glm::vec3& vector);
};

}  // namespace engine
