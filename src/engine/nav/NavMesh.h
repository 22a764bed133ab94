#pragma once

#include <memory>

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

private:
    dtNavMesh* _mesh;
    int _polygons;
};

}  // namespace engine
