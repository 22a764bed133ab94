/*
 * Sizes the sphere by the largest absolute axis: radius 0.5 at scale (1, -3, 2) gives 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

ColliderShape SphereCollider::ShapeFor(const glm::vec3& scale) const {
    const glm::vec3 size = glm::abs(scale);
    return ColliderShape::Sphere(radius * std::max({size.x, size.y, size.z}));
}

}  // namespace engine
