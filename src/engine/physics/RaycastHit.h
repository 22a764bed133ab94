#pragma once

#include <glm/glm.hpp>

#include "engine/content/LayerMask.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace engine {

class Collider;

inline constexpr LayerMask kAllLayers{0xFFFFFFFFu};

// Where a ray met a collider: the world point, the collider's outward normal there, the distance
// from the ray's origin, and the collider with its node.
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Handle<Node> node;
    Collider* collider = nullptr;
};

}  // namespace engine
