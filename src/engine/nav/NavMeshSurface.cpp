/*
 * Collects the box colliders below its node, has them built into a navigation mesh and gives the
 * result to the navigation world. Awake does this once and leaves a callback behind, through which
 * the world repeats the build after obstacles come or go. Each build starts from the geometry as
 * it stands and leaves a report, whether it succeeded or not. OnDestroy withdraws both the mesh
 * and the callback.
 */
#include "engine/nav/NavMeshSurface.h"

#include <vector>

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/time/Stopwatch.h"

namespace engine {

void NavMeshSurface::DeclareFields(FieldList<NavMeshSurface>& fields) {
    fields.Add("walkableLayers", &NavMeshSurface::walkableLayers).Required();
    fields.Add("agentRadius", &NavMeshSurface::agentRadius);
    fields.Add("agentHeight", &NavMeshSurface::agentHeight);
    fields.Add("agentMaxClimb", &NavMeshSurface::agentMaxClimb);
    fields.Add("agentMaxSlope", &NavMeshSurface::agentMaxSlope);
    fields.Add("cellSize", &NavMeshSurface::cellSize);
    fields.Add("cellHeight", &NavMeshSurface::cellHeight);
}

NavMeshBuildSettings NavMeshSurface::Settings() const {
    // Filled by position, so the order must follow the struct's fields; all are floats, and a
    // swapped pair would still compile.
    return {agentRadius, agentHeight, agentMaxClimb, agentMaxSlope, cellSize, cellHeight};
}

void NavMeshSurface::Validate(const JsonReader& source) const {
    const struct {
        const char* name;
        float value;
        float least;
    } limits[] = {{"agentRadius", agentRadius, 0.0f},
                  {"agentHeight", agentHeight, 0.01f},
                  {"agentMaxClimb", agentMaxClimb, 0.0f},
                  {"cellSize", cellSize, 0.01f},
                  {"cellHeight", cellHeight, 0.01f}};
    for (const auto& limit : limits) {
        if (limit.value < limit.least) {
            // The limits are either 0 or 0.01, which is why two messages cover them all.
            source.Field(limit.name)
                .Error(limit.least > 0.0f ? "must be at least 0.01" : "must not be negative");
        }
    }
    if (agentMaxSlope < 0.0f || agentMaxSlope >= 90.0f) {
        source.Field("agentMaxSlope").Error("must be from 0 to below 90 degrees");
    }
}

void NavMeshSurface::CollectGeometry(NavGeometry& geometry) const {
    std::vector<BoxCollider*> colliders;
    GetNode().GetComponentsInChildren(colliders);
    for (const BoxCollider* collider : colliders) {
        // Triggers do not block anything physically, so they are neither ground nor obstacle here.
        if (collider->isTrigger || !collider->Enabled()) {
            continue;
        }
        const Node& node = collider->GetNode();
        geometry.AddBox(node.LocalToWorld(), collider->center, collider->size,
                        walkableLayers.Contains(node.Layer()));
    }
    if (Engine* engine = GetEngine()) {
        for (const NavMeshObstacle* obstacle : engine->Navigation().Obstacles()) {
            // Obstacles are added as unwalkable whatever layer their node is on.
            geometry.AddBox(obstacle->GetNode().LocalToWorld(), obstacle->center, obstacle->size, false);
        }
    }
}

void NavMeshSurface::Awake() {
    Build();
    // The callback captures `this`, so it must not outlive the surface; ClearMesh in OnDestroy
    // drops it.
    GetEngine()->Navigation().SetRebuild(this, [this] { Build(); });
}

void NavMeshSurface::Build() {
    Stopwatch stopwatch;
    stopwatch.Restart();
    NavGeometry geometry;
    CollectGeometry(geometry);
    NavMeshBuildResult built = NavMeshBuilder::Build(geometry, Settings());
    stopwatch.Stop();

    NavigationWorld& world = GetEngine()->Navigation();
    const Scene* scene = GetNode().GetScene();
    world.SetBuildReport({scene != nullptr ? scene->Name() : std::string(),
                          built.mesh != nullptr ? built.mesh->PolygonCount() : 0,
                          stopwatch.ElapsedMilliseconds(), built.problem});
    // A failed build leaves the world's current mesh in use; only the report tells of the failure.
    if (built.mesh != nullptr) {
        world.SetMesh(std::move(built.mesh), this);
    }
}

void NavMeshSurface::OnDestroy() {
    GetEngine()->Navigation().ClearMesh(this);
}

}  // namespace engine
