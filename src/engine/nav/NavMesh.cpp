#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>

namespace engine {

NavMesh::NavMesh(dtNavMesh* mesh, int polygons) : _mesh(mesh), _polygons(polygons) {}

NavMesh::~NavMesh() {
    dtFreeNavMesh(_mesh);
}

}  // namespace engine
