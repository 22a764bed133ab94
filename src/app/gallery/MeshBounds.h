#pragma once

#include <glm/glm.hpp>

namespace engine {
class Node;
}

namespace app {

// The extent of the meshes of a tree outside any scene: in world space, which for such a tree is its
// root's parent space. The turning radius is measured from the upright axis through the centre.
struct MeshBounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    bool empty = true;
    float turningRadius = 0.0f;

    static MeshBounds Of(const engine::Node& root);

    glm::vec3 Size() const { return max - min; }
    glm::vec3 Center() const { return (min + max) * 0.5f; }
};

}  // namespace app
