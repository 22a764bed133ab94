#pragma once

#include <span>

#include <glm/vec3.hpp>

#include "combat/BodyPart.h"

namespace Tarnwick {

class IShootable;

// The fight's pure rules: which hit a pellet takes among everything its ray crossed, and how far
// a drag may turn the view.
class ShotRules {
public:
    // `zones[i]` is the hit zone of hit i along the ray (nearest first), null for a hit without
    // one. A head or torso zone first in line is taken; otherwise the first zone, unless a head or
    // torso zone lies behind the limbs it crossed. Returns the index taken, or -1.
    static int ChooseHit(std::span<IShootable* const> zones);

    // Unsigned angle from `from` to `to` in degrees, positive when from x to points along `axis`
    // (its zero case too); 0 for (nearly) zero vectors.
    static float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis);

    // A yaw offset `d` (degrees) of a drag that began facing `startForward`: false when it would
    // turn the view more than h = horizontalAngle / 2 left of the stage's direction, or h - 20 right.
    static bool AcceptYaw(const glm::vec3& startForward, float d, const glm::vec3& stageForward,
                          float horizontalAngle);
    // A pitch offset `d` (degrees, up positive) of a drag that began with the level forward at
    // `startLevelForward` in the pitch pivot's frame: false beyond verticalAngle / 2 down or
    // verticalAngle / 2 - 20 up of `restLevelForward`.
    static bool AcceptPitch(const glm::vec3& startLevelForward, float d, const glm::vec3& restLevelForward,
                            float verticalAngle);

    // The offset a drag step from the accepted `last` towards `d` reaches: `d` itself when
    // AcceptYaw/AcceptPitch take it, else the bound between them, so that a fast flick goes as far
    // as the limit instead of stopping where the previous frame left it.
    static float ClampYaw(const glm::vec3& startForward, float last, float d, const glm::vec3& stageForward,
                          float horizontalAngle);
    static float ClampPitch(const glm::vec3& startLevelForward, float last, float d,
                            const glm::vec3& restLevelForward, float verticalAngle);
};

}  // namespace Tarnwick
