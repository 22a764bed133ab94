#pragma once

namespace engine {

// What the mesh is built for: the largest agent that walks it and the voxel grid it is sampled on.
// Lengths in metres, the slope in degrees.
struct NavMeshBuildSettings {
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float agentMaxClimb = 0.3f;
    float agentMaxSlope = 45.0f;
    float cellSize = 0.1f;
    float cellHeight = 0.1f;
};

}  // namespace engine
