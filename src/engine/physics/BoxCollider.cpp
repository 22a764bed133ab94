/*
 * Halves the size because the shape is stored by half extents.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

ColliderShape BoxCollider::ShapeFor(const glm::vec3& scale) const {
    return ColliderShape::Box(0.5f * size * scale);
}

}  // namespace engine
