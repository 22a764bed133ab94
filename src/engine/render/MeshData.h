#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

// Triangles of one mesh in its local space. Triangles wind so that the usual cross product
// (b - a) x (c - a) points out of the surface.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
    // Of the sphere around the local origin that holds every vertex, for culling.
    float boundingRadius = 0.0f;

    std::size_t TriangleCount() const { return indices.size() / 3; }
};

}  // namespace engine
