/*
 * Builds a navigation mesh from a surface and runs a Detour crowd on it, with no scene nodes
 * involved. Add gives the index that Walk, Remove and IsActive take, and targets set by Walk are
 * acted on as Step advances the crowd.
 */
#include "support/RawCrowd.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationWorld.h"

namespace zm::bench {

namespace {

[[noreturn]] void Fail(const std::string& problem) {
    std::fprintf(stderr, "raw crowd: %s\n", problem.c_str());
    std::exit(1);
}

}  // namespace

RawCrowd::RawCrowd(const engine::NavMeshSurface& surface) {
    engine::NavGeometry geometry;
    surface.CollectGeometry(geometry);
    engine::NavMeshBuildResult built = engine::NavMeshBuilder::Build(geometry, surface.Settings());
    if (built.mesh == nullptr) {
        Fail("the level's mesh did not build: " + built.problem);
    }
    // Both the query and the crowd keep pointers into this mesh, so it is stored first and must
    // outlive them.
    _mesh = std::move(built.mesh);
    _query = dtAllocNavMeshQuery();
    _query->init(&_mesh->Detour(), 2048);
    _crowd = dtAllocCrowd();
    engine::NavigationWorld::InitCrowd(*_crowd, _mesh->Detour());
}

RawCrowd::~RawCrowd() {
    // Freed here by hand because the mesh, a member, is destroyed only after this body ends.
    dtFreeCrowd(_crowd);
    dtFreeNavMeshQuery(_query);
}

int RawCrowd::Add(const engine::NavMeshAgent& agent, const glm::vec3& start) {
    dtCrowdAgentParams params{};
    engine::NavigationWorld::WalkingParameters(agent, params);
    const float position[3] = {start.x, start.y, start.z};
    const int index = _crowd->addAgent(position, &params);
    // Detour returns -1 when all agent slots are taken.
    if (index < 0) {
        Fail("the crowd took no agent");
    }
    return index;
}

void RawCrowd::Remove(int index) {
    _crowd->removeAgent(index);
}

void RawCrowd::Walk(int index, const glm::vec3& target) {
    const float point[3] = {target.x, target.y, target.z};
    const float search[3] = {4.0f, 4.0f, 4.0f};
    dtPolyRef polygon = 0;
    float nearest[3];
    // Detour can report success with polygon 0 when the search box, 4 units to each side of the
    // point, holds no polygon, so both are checked.
    if (dtStatusFailed(_query->findNearestPoly(point, search, _crowd->getFilter(0), &polygon, nearest)) ||
        polygon == 0) {
        Fail("no mesh near the crowd's destination");
    }
    _crowd->requestMoveTarget(index, polygon, nearest);
}

void RawCrowd::Step(float deltaTime) {
    _crowd->update(deltaTime, nullptr);
}

bool RawCrowd::IsActive(int index) const {
    return _crowd->getAgent(index)->active;
}

}  // namespace zm::bench
