#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Vectors.h"

namespace engine {

// Rotations in the world's conventions: left-handed as the screen shows it, Y up, +Z forward,
// +X right; a positive turn about up takes forward toward right. Angles are degrees.
//
// Euler angles (x, y, z) rotate about the fixed axes Z first, then X, then Y:
// Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
class Quaternions {
public:
    static constexpr glm::quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

    static glm::quat Euler(float x, float y, float z);
    static glm::quat Euler(const glm::vec3& degrees);
    // The Euler angles that rebuild `rotation`, each in [0, 360). Where the pitch is ±90 degrees
    // only the sum of yaw and roll is defined; the roll is then reported as 0.
    static glm::vec3 ToEuler(const glm::quat& rotation);
    // A zero axis gives the identity.
    static glm::quat AngleAxis(float degrees, const glm::vec3& axis);

    // The rotation whose forward (+Z) is `forward` and whose up is as close to `up` as it can be.
    // A (nearly) zero forward returns `fallback`. When forward is parallel to up, the result is the
    // shortest turn from the identity's forward onto `forward`.
    static glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = Vectors::kUp,
                                  const glm::quat& fallback = kIdentity);
    // The shortest turn that takes direction `from` onto direction `to`; identity for zero vectors.
    static glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);
    // Turns `from` toward `to` by at most maxDegrees, landing on `to` when within reach.
    static glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
    // The angle of the turn between two rotations, in [0, 180].
    static float Angle(const glm::quat& a, const glm::quat& b);

    // Both take the short way round; the clamped forms clamp t to 0..1.
    static glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
    static glm::quat SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t);
    // Normalised linear blend: cheaper than Slerp, not at a steady angular rate.
    static glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t);
    static glm::quat LerpUnclamped(const glm::quat& a, const glm::quat& b, float t);

    static glm::vec3 Forward(const glm::quat& rotation) { return rotation * Vectors::kForward; }
    static glm::vec3 Right(const glm::quat& rotation) { return rotation * Vectors::kRight; }
    static glm::vec3 Up(const glm::quat& rotation) { return rotation * Vectors::kUp; }
};

}  // namespace engine
