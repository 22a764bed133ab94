#pragma once

#include <glm/vec3.hpp>

#include "data/WeaponType.h"

namespace Tarnwick {

// The player character as the merge board equips it: the fight fills it with the character of the
// level, and clears it when the level goes.
class IWeaponBearer {
public:
    virtual ~IWeaponBearer() = default;
    virtual void CreateWeapon(WeaponType type) = 0;
    virtual void SetIdleState() = 0;
    // The aiming pose.
    virtual void SetShootingState() = 0;
    virtual glm::vec3 Position() const = 0;
};

}  // namespace Tarnwick
