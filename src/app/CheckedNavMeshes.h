#pragma once

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshBuilder.h"

namespace app {

// The navigation meshes the content check builds, kept for the process by what they were built
// from: a check that runs again over mostly the same levels (the content fuzzing reads the whole
// folder after each one-file change) builds only the levels that changed.
class CheckedNavMeshes {
public:
    static const engine::NavMeshBuildResult& Build(const engine::NavGeometry& geometry,
                                                   const engine::NavMeshBuildSettings& settings);
};

}  // namespace app
