#pragma once

#include <glm/vec3.hpp>

#include "data/WeaponType.h"

namespace Tarnwick {

// The player as the zombies see it: where to walk, whom to hurt, and the weapon their health is
// measured against. The fight hands one to every zombie at its Init.
class IZombieTarget {
public:
    virtual ~IZombieTarget() = default;

    virtual glm::vec3 Position() const = 0;
    virtual void TakeDamage(float damage, bool isExplosion) = 0;
    virtual WeaponType CurrentWeaponType() const = 0;
};

}  // namespace Tarnwick
