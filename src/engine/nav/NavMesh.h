#pragma once

#include <memory>

#include <glm/glm.hpp>

class dtNavMesh;

namespace engine {

// A built navigation mesh: one Detour tile over the whole level.
class NavMesh {
public:
    NavMesh(dtNavMesh* mesh, int polygons);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    dtNavMesh& Detour() const { return *_mesh; }
    int PolygonCount() const { return _polygons; }
    // Whether a walkable polygon lies within `halfExtents` of `point` on each axis: where an agent
    // placed at the point would find the mesh.
    bool HasPolygonNear(const glm::vec3& point, const glm::vec3& halfExtents) const;

private:
    dtNavMesh* _mesh;
    int _polygons;
};

}  // namespace engine
