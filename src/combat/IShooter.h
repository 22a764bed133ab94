#pragma once

#include <glm/vec3.hpp>

#include "data/WeaponType.h"

namespace engine {
class Node;
}

namespace Tarnwick {

// The player character as the fight drives it: its body turns with the view, it aims at a target
// the camera carries, and it fires.
class IShooter {
public:
    virtual ~IShooter() = default;

    // The character's node; null while there is none to fight with.
    virtual engine::Node* Body() = 0;
    virtual engine::Node* AimTarget() = 0;
    virtual void SetShootingState() = 0;
    virtual void SetAimTarget(engine::Node& target) = 0;
    virtual WeaponType CurrentWeaponType() const = 0;
    virtual void PlayFiringAnimation() = 0;
    virtual void CreateBulletTrail(const glm::vec3& endPosition) = 0;
};

}  // namespace Tarnwick
