/*
 * Owns a Detour mesh, freed with the object, and looks for polygons near a point with a query
 * built afresh for each call.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>

namespace engine {

NavMesh::NavMesh(dtNavMesh* mesh, int polygons) : _mesh(mesh), _polygons(polygons) {}

NavMesh::~NavMesh() {
    dtFreeNavMesh(_mesh);
}

bool NavMesh::HasPolygonNear(const glm::vec3& point, const glm::vec3& halfExtents) const {
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery);
    // A query that can't be allocated or initialised counts as no polygon found.
    if (!query || dtStatusFailed(query->init(_mesh, 64))) {
        return false;
    }
    const float center[3] = {point.x, point.y, point.z};
    const float extents[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    const dtQueryFilter filter;
    dtPolyRef polygon = 0;
    float nearest[3];
    // The search can succeed without a match, leaving the reference at 0.
    return dtStatusSucceed(query->findNearestPoly(center, extents, &filter, &polygon, nearest)) && polygon != 0;
}

}  // namespace engine
