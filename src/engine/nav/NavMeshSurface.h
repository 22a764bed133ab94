#pragma once

#include "engine/content/FieldList.h"
#include "engine/content/LayerMask.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/scene/Component.h"

namespace engine {

class NavGeometry;

// Builds the navigation mesh of its subtree when its scene wakes up and hands it to the engine's
// navigation world: every enabled, solid `BoxCollider` below it is walkable ground if its node is on
// one of `walkableLayers`, else an obstacle. The mesh goes with the surface.
class NavMeshSurface : public Component {
public:
    LayerMask walkableLayers;
    // The largest agent that walks the mesh (metres; the slope in degrees) and the voxel grid the
    // geometry is sampled on.
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float agentMaxClimb = 0.3f;
    float agentMaxSlope = 45.0f;
    float cellSize = 0.1f;
    float cellHeight = 0.1f;

    static void DeclareFields(FieldList<NavMeshSurface>& fields);
    void Validate(const JsonReader& source) const;

    NavMeshBuildSettings Settings() const;
    // The level geometry as the build sees it, with the enabled obstacles (NavMeshObstacle).
    void CollectGeometry(NavGeometry& geometry) const;
    // Builds the mesh from the geometry as it is now and hands it to the navigation.
    void Build();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
