#pragma once

#include <glm/vec3.hpp>

#include "combat/BodyPart.h"

namespace Tarnwick {

// Whatever a shot can hurt. The shooting state finds it on the node a ray hit.
class IShootable {
public:
    virtual ~IShootable() = default;

    // True when the hit killed.
    virtual bool DealDamage(float damage, const glm::vec3& hitPoint, BodyPart bodyPart) = 0;
    virtual BodyPart GetBodyPartType() const = 0;
};

}  // namespace Tarnwick
