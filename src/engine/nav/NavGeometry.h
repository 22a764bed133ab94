#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {

// The static level geometry a navigation mesh is built from: triangles in world space, each either
// walkable ground or an obstacle.
class NavGeometry {
public:
    // A box in the local space of `localToWorld` (a collider's center and size under its node).
    void AddBox(const glm::mat4& localToWorld, const glm::vec3& center, const glm::vec3& size, bool walkable);

    bool Empty() const { return _triangles.empty(); }
    int VertexCount() const { return static_cast<int>(_vertices.size() / 3); }
    int TriangleCount() const { return static_cast<int>(_triangles.size() / 3); }
    bool HasWalkable() const { return _walkableCount > 0; }
    // Flat x, y, z triples and vertex index triples, the layout the mesh builder reads.
    const std::vector<float>& Vertices() const { return _vertices; }
    const std::vector<int>& Triangles() const { return _triangles; }
    // One per triangle.
    const std::vector<unsigned char>& Walkable() const { return _walkable; }

private:
    void AddTriangle(int base, int a, int b, int c, const glm::vec3& boxCentre, bool walkable);
    glm::vec3 Vertex(int index) const;

    std::vector<float> _vertices;
    std::vector<int> _triangles;
    std::vector<unsigned char> _walkable;
    int _walkableCount = 0;
};

}  // namespace engine
