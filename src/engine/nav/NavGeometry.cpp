#include "engine/nav/NavGeometry.h"

namespace engine {

namespace {
// The corners of a unit box: bit 0 is +x, bit 1 is +y, bit 2 is +z.
constexpr int kFaces[6][4] = {
    {0, 2, 6, 4}, {1, 5, 7, 3},  // -x, +x
    {0, 4, 5, 1}, {2, 3, 7, 6},  // -y, +y
    {0, 1, 3, 2}, {4, 6, 7, 5},  // -z, +z
};
}  // namespace

void NavGeometry::AddBox(const glm::mat4& localToWorld, const glm::vec3& center, const glm::vec3& size,
                         bool walkable) {
    const int base = VertexCount();
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 sign{(corner & 1) != 0 ? 0.5f : -0.5f, (corner & 2) != 0 ? 0.5f : -0.5f,
                             (corner & 4) != 0 ? 0.5f : -0.5f};
        const glm::vec3 world = glm::vec3(localToWorld * glm::vec4(center + sign * size, 1.0f));
        _vertices.insert(_vertices.end(), {world.x, world.y, world.z});
    }
    const glm::vec3 boxCentre = glm::vec3(localToWorld * glm::vec4(center, 1.0f));
    for (const auto& face : kFaces) {
        AddTriangle(base, face[0], face[1], face[2], boxCentre, walkable);
        AddTriangle(base, face[0], face[2], face[3], boxCentre, walkable);
    }
}

void NavGeometry::AddTriangle(int base, int a, int b, int c, const glm::vec3& boxCentre, bool walkable) {
    // The builder tells ground from wall by each triangle's normal, so every face must point out of
    // its box whatever the node's rotation or mirrored scale did to the corners.
    const glm::vec3 va = Vertex(base + a);
    const glm::vec3 normal = glm::cross(Vertex(base + b) - va, Vertex(base + c) - va);
    const glm::vec3 centroid = (va + Vertex(base + b) + Vertex(base + c)) / 3.0f;
    if (glm::dot(normal, centroid - boxCentre) < 0.0f) {
        std::swap(b, c);
    }
    _triangles.insert(_triangles.end(), {base + a, base + b, base + c});
    _walkable.push_back(walkable ? 1 : 0);
    _walkableCount += walkable ? 1 : 0;
}

glm::vec3 NavGeometry::Vertex(int index) const {
    const auto at = static_cast<std::size_t>(index) * 3;
    return {_vertices[at], _vertices[at + 1], _vertices[at + 2]};
}

}  // namespace engine
