#pragma once

#include <memory>
#include <string>

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshBuildSettings.h"

namespace engine {

class NavMesh;

// What a build gave: the mesh, or the reason there is none.
struct NavMeshBuildResult {
    std::unique_ptr<NavMesh> mesh;
    std::string problem;
};

// Voxelises the geometry, keeps the walkable surface an agent fits on (eroded by its radius, under
// its height, steps up to its climb) and turns it into one Detour tile of convex polygons.
class NavMeshBuilder {
public:
    static NavMeshBuildResult Build(const NavGeometry& geometry, const NavMeshBuildSettings& settings);
};

}  // namespace engine
