#pragma once

#include <cstdint>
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
    // A level is a few dozen metres across; a grid beyond this many cells is a content mistake (a
    // collider far away, a tiny cell size), not a level.
    static constexpr std::int64_t kMaxCells = 4'000'000;

    static NavMeshBuildResult Build(const NavGeometry& geometry, const NavMeshBuildSettings& settings);
    // Why the geometry's voxel grid cannot be built (wider than kMaxCells, or sizes no integer
    // holds), empty when it can. Computed in 64-bit and floating point, so no size wraps around;
    // the content check asks the same before any level is played.
    static std::string CheckGrid(const NavGeometry& geometry, const NavMeshBuildSettings& settings);
};

}  // namespace engine
