/*
 * Turns collected level geometry into a single-tile Detour mesh, or into a text saying why that
 * failed. Build checks the input and the grid size, voxelises the triangles with Recast, filters
 * and erodes the walkable cells, outlines them as regions and polygons, and ToDetour packs the
 * result. Each stage reads what the one before it produced, so the order is fixed and the first
 * failure ends the build. Intermediate Recast objects are held in owning pointers, which frees
 * them on the early returns too.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <cmath>
#include <string>
#include <memory>
#include <vector>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/format.h>

#include "engine/nav/NavMesh.h"

namespace engine {

namespace {

// The polygon flag every walkable polygon carries; the crowd's query filter accepts it.
constexpr unsigned short kWalkableFlag = 1;
// Also Detour's own limit per polygon (DT_VERTS_PER_POLYGON); dtCreateNavMeshData rejects a larger
// value.
constexpr int kVerticesPerPolygon = 6;

// Recast has a separate free function for each type, so overload resolution on the pointer picks
// the matching one.
struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

NavMeshBuildResult Failed(std::string problem) {
    return {nullptr, std::move(problem)};
}

rcConfig MakeConfig(const NavGeometry& geometry, const NavMeshBuildSettings& settings) {
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.agentMaxSlope;
    // Height and radius round up and climb rounds down, so rounding never lets an agent through
    // where it does not fit. With 0.1 m cells a 0.45 m radius takes 5 cells, while a 0.35 m climb
    // gives 3.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    // Recast wants this length in cells: 12 m at a cell size of 0.1 m is 120 cells.
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Areas count cells, not square metres: at 0.1 m an isolated region below 64 cells (0.64
    // square metres) is dropped, and one below 400 cells (4 square metres) is merged into a
    // neighbour where possible.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    config.maxVertsPerPoly = kVerticesPerPolygon;
    config.detailSampleDist = 6.0f * config.cs;
    config.detailSampleMaxError = config.ch;
    rcCalcBounds(geometry.Vertices().data(), geometry.VertexCount(), config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

// Ground first: where an obstacle stands on the ground, Recast merges the two into one column, and
// the obstacle's top only stays unwalkable if it is rasterised after the ground below it. Fills
// `ordered` with the triangles in that order and returns their areas.
std::vector<unsigned char> AreasGroundFirst(rcContext& context, const NavGeometry& geometry,
                                            const rcConfig& config, std::vector<int>& ordered) {
    const std::vector<int>& triangles = geometry.Triangles();
    const std::vector<unsigned char>& walkable = geometry.Walkable();
    ordered.clear();
    // Two passes keep the original order within each group. Flags {0, 1, 0, 1} give the triangle
    // order 1, 3, 0, 2.
    for (const unsigned char pass : {1, 0}) {
        for (std::size_t t = 0; t < walkable.size(); ++t) {
            if (walkable[t] == pass) {
                ordered.insert(ordered.end(), triangles.begin() + static_cast<long>(t * 3),
                               triangles.begin() + static_cast<long>(t * 3 + 3));
            }
        }
    }
    std::vector<unsigned char> areas(ordered.size() / 3, RC_NULL_AREA);
    int groundTriangles = 0;
    for (const unsigned char w : walkable) {
        // The flags are 1 or 0, so their sum is the number of ground triangles and also the length
        // of the leading ground block in `ordered`. Only that block is passed to the marking
        // below; the obstacles behind it keep RC_NULL_AREA.
        groundTriangles += w;
    }
    // Steep faces of the ground (its sides) stay unwalkable; obstacles are unwalkable throughout.
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, geometry.Vertices().data(),
                            geometry.VertexCount(), ordered.data(), groundTriangles, areas.data());
    return areas;
}

NavMeshBuildResult ToDetour(const rcPolyMesh& polygons, const rcPolyMeshDetail& detail,
                            const rcConfig& config, const NavMeshBuildSettings& settings) {
    // Detour's query filter tests flags, not Recast's area ids, so walkability has to be carried
    // over; a polygon left at 0 is ignored by queries.
    std::vector<unsigned short> flags(static_cast<std::size_t>(polygons.npolys), 0);
    for (int i = 0; i < polygons.npolys; ++i) {
        if (polygons.areas[i] == RC_WALKABLE_AREA) {
            flags[static_cast<std::size_t>(i)] = kWalkableFlag;
        }
    }
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = flags.data();
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    // Detour takes these in metres, unlike the voxel counts in `config`.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        return Failed("the polygons do not make a Detour tile (too many vertices?)");
    }
    dtNavMesh* mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh frees the data itself, but only once init has accepted the
    // tile. On failure both are still owned here and are released one by one.
    if (mesh == nullptr || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        dtFreeNavMesh(mesh);
        return Failed("Detour refused the tile");
    }
    return {std::make_unique<NavMesh>(mesh, polygons.npolys), {}};
}

}  // namespace

std::string NavMeshBuilder::CheckGrid(const NavGeometry& geometry, const NavMeshBuildSettings& settings) {
    // No vertices means no bounds to measure, hence no grid problem; Build turns such geometry
    // down earlier for having no walkable collider.
    if (geometry.Empty()) {
        return {};
    }
    float low[3];
    float high[3];
    rcCalcBounds(geometry.Vertices().data(), geometry.VertexCount(), low, high);
    // Recast's own sizing converts to int, which wraps for a far collider; doubles do not.
    const double cell = settings.cellSize;
    // A level of 50 x 40 m at 0.1 m cells gives 500 x 400 = 200,000 cells and passes; 300 x 200 m
    // gives 6 million and is refused.
    const double width = std::ceil((static_cast<double>(high[0]) - low[0]) / cell);
    const double depth = std::ceil((static_cast<double>(high[2]) - low[2]) / cell);
    const double limit = static_cast<double>(kMaxCells);
    // Written as a negated comparison so that a NaN cell size fails too. A zero cell size is
    // caught here as well, after the divisions above have given infinity or NaN.
    if (!(cell > 0.0) || !std::isfinite(width) || !std::isfinite(depth) || width * depth > limit) {
        return fmt::format(
            "the navigation grid would be {:.0f} x {:.0f} cells of {} m, more than {} million; check the cell "
            "size and far or huge colliders",
            width, depth, settings.cellSize, kMaxCells / 1'000'000);
    }
    return {};
}

NavMeshBuildResult NavMeshBuilder::Build(const NavGeometry& geometry, const NavMeshBuildSettings& settings) {
    if (!geometry.HasWalkable()) {
        return Failed("no walkable collider (is the ground on one of the walkable layers?)");
    }
    // Has to come before MakeConfig, whose grid dimensions are plain ints.
    if (std::string problem = CheckGrid(geometry, settings); !problem.empty()) {
        return Failed(std::move(problem));
    }
    // Created with logging and timing off, so the return values below are the only sign of a
    // failed stage.
    rcContext context(false);
    const rcConfig config = MakeConfig(geometry, settings);

    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch)) {
        return Failed("out of memory for the height field");
    }
    std::vector<int> ordered;
    const std::vector<unsigned char> areas = AreasGroundFirst(context, geometry, config, ordered);
    if (!rcRasterizeTriangles(&context, geometry.Vertices().data(), geometry.VertexCount(), ordered.data(),
                              areas.data(), static_cast<int>(areas.size()), *solid, config.walkableClimb)) {
        return Failed("the geometry could not be rasterised");
    }
    // This filter can make low obstacles walkable again, so it runs before the other two, which
    // then take away ledges and spots with too little headroom.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    // The chain stops at the first failing step. Erosion comes before the regions are built, which
    // keeps the mesh edge a radius away from walls, so an agent's centre may stand right on that
    // edge.
    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact) ||
        !rcErodeWalkableArea(&context, config.walkableRadius, *compact) ||
        !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) {
        return Failed("the walkable regions could not be built");
    }
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours)) {
        return Failed("the region outlines could not be built");
    }
    RecastPtr<rcPolyMesh> polygons(rcAllocPolyMesh());
    if (!polygons || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons)) {
        return Failed("the polygons could not be built");
    }
    // Recast counts an empty result as success. It happens, for example, when the only ground is a
    // strip 0.7 m wide and erosion takes 0.4 m off each side.
    if (polygons->npolys == 0) {
        return Failed("no walkable surface is left where an agent fits (radius, height, slope)");
    }
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail)) {
        return Failed("the height detail could not be built");
    }
    // dtCreateNavMeshData copies everything into its own block, so the Recast meshes can be freed
    // when this function returns.
    return ToDetour(*polygons, *detail, config, settings);
}

}  // namespace engine
