/*
 * Folds the node's scale into the fields, then splits the capsule into a radius and a half
 * segment.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

ColliderShape CapsuleCollider::ShapeFor(const glm::vec3& scale) const {
    const int axis = static_cast<int>(direction);
    const glm::vec3 size = glm::abs(scale);
    const float across = std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
    const float scaledRadius = radius * across;
    const float scaledHeight = height * size[axis];
    // Height includes both caps: height 2 with radius 0.5 leaves 0.5.
    return ColliderShape::Capsule(scaledRadius, 0.5f * scaledHeight - scaledRadius, axis);
}

}  // namespace engine
