/*
 * Generates primitive meshes from faces, surfaces of revolution and caps. Build picks a generator,
 * which appends vertices with outward normals and triangles in whatever winding comes easily.
 * Finish then orients the triangles by those normals, drops the empty ones and measures the
 * bounding radius. Only after that may WeldCorners merge vertices for silhouettes, because it
 * discards the normals Finish relies on.
 */
#include "engine/render/PrimitiveMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <utility>

namespace engine {

namespace {

// Returns the new vertex's index. Indices are 16 bits wide, so a mesh can address at most 65536
// vertices.
std::uint16_t AddVertex(MeshData& mesh, const glm::vec3& position, const glm::vec3& normal) {
    mesh.vertices.push_back({position, normal});
    return static_cast<std::uint16_t>(mesh.vertices.size() - 1);
}

void AddTriangle(MeshData& mesh, std::uint16_t a, std::uint16_t b, std::uint16_t c) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Four corners in order around the face; the winding is fixed up in Finish.
void AddFace(MeshData& mesh, const glm::vec3& normal, const glm::vec3 (&corners)[4]) {
    const std::uint16_t first = AddVertex(mesh, corners[0], normal);
    for (int i = 1; i < 4; ++i) {
        AddVertex(mesh, corners[i], normal);
    }
    // Both triangles share the diagonal from corner 0 to corner 2, which is why the corners must
    // go around the face and not zigzag.
    AddTriangle(mesh, first, first + 1, first + 2);
    AddTriangle(mesh, first, first + 2, first + 3);
}

// Segment 0 lies on +X and a quarter turn on +Z. Passing segment equal to segments comes back to
// the start, apart from rounding.
glm::vec3 Around(int segment, int segments, float radius, float y) {
    const float angle = glm::two_pi<float>() * static_cast<float>(segment) / static_cast<float>(segments);
    return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

// Rings of a surface of revolution about Y, from the bottom pole to the top; `profile` gives each
// ring's radius and height and the normal's radial and vertical parts.
template <class Profile>
void AddRevolution(MeshData& mesh, int segments, int rings, Profile profile) {
    const auto first = static_cast<std::uint16_t>(mesh.vertices.size());
    // One extra column repeats the first position at the end of each ring, so the triangles need
    // no wrap-around at the seam.
    const int columns = segments + 1;
    for (int ring = 0; ring <= rings; ++ring) {
        const auto [radius, y, normalRadial, normalY] = profile(ring);
        for (int segment = 0; segment < columns; ++segment) {
            const glm::vec3 direction = Around(segment, segments, 1.0f, 0.0f);
            AddVertex(mesh, direction * radius + glm::vec3(0, y, 0),
                      glm::normalize(direction * normalRadial + glm::vec3(0, normalY, 0)));
        }
    }
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            // With 8 segments a ring has 9 vertices. If first is 0, ring 1 and segment 2 give a =
            // 11 and b = 20, hence triangles 11, 20, 21 and 11, 21, 12.
            const auto a = static_cast<std::uint16_t>(first + ring * columns + segment);
            const auto b = static_cast<std::uint16_t>(a + columns);
            AddTriangle(mesh, a, b, static_cast<std::uint16_t>(b + 1));
            AddTriangle(mesh, a, static_cast<std::uint16_t>(b + 1), static_cast<std::uint16_t>(a + 1));
        }
    }
}

// AddRevolution unpacks these by position, so the order of the fields matters. The radial parts
// scale the horizontal direction of a segment, the others go along Y.
struct RingShape {
    float radius;
    float y;
    float normalRadial;
    float normalY;
};

// A fan around a centre vertex. The rim gets vertices of its own instead of sharing the side's,
// because its normals point along Y and the edge must stay hard.
void AddCap(MeshData& mesh, int segments, float y, float radius, float normalY) {
    const glm::vec3 normal(0.0f, normalY, 0.0f);
    const std::uint16_t center = AddVertex(mesh, {0.0f, y, 0.0f}, normal);
    // The rim also closes with a repeated vertex, so a + 1 below is valid for the last segment.
    for (int segment = 0; segment <= segments; ++segment) {
        AddVertex(mesh, Around(segment, segments, radius, y), normal);
    }
    for (int segment = 0; segment < segments; ++segment) {
        const auto a = static_cast<std::uint16_t>(center + 1 + segment);
        AddTriangle(mesh, center, a, static_cast<std::uint16_t>(a + 1));
    }
}

}  // namespace

MeshData PrimitiveMeshBuilder::Build(PrimitiveMesh mesh, MeshDetail detail) {
    // Silhouette takes the low resolution too. Box, Plane and Quad have no curves and ignore it.
    const Resolution& resolution = detail == MeshDetail::Full ? kFull : kLow;
    MeshData data;
    switch (mesh) {
        case PrimitiveMesh::Box:
            data = Box();
            break;
        case PrimitiveMesh::Sphere:
            data = Sphere(resolution);
            break;
        case PrimitiveMesh::Capsule:
            data = Capsule(resolution);
            break;
        case PrimitiveMesh::Cylinder:
            data = Cylinder(resolution);
            break;
        case PrimitiveMesh::Plane:
            data = Plane();
            break;
        case PrimitiveMesh::Quad:
            data = Quad();
            break;
    }
    Finish(data);
    // Welding must follow Finish: with the normals zeroed, no triangle could be turned the right
    // way. The bounding radius stays valid, since welding moves corners by less than its
    // tolerance.
    if (detail == MeshDetail::Silhouette) {
        WeldCorners(data);
    }
    return data;
}

MeshData PrimitiveMeshBuilder::Box() {
    MeshData mesh;
    const float h = 0.5f;
    // Six faces with four vertices each give 24 vertices, so that each face keeps a flat normal;
    // welding brings them down to 8.
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            glm::vec3 normal(0.0f);
            normal[axis] = side;
            // The two axes spanning the face: for axis 1 (Y) they are 2 (Z) and 0 (X).
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            glm::vec3 corners[4];
            const float signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            for (int i = 0; i < 4; ++i) {
                corners[i] = normal * h;
                corners[i][u] = signs[i][0] * h;
                corners[i][v] = signs[i][1] * h;
            }
            AddFace(mesh, normal, corners);
        }
    }
    return mesh;
}

MeshData PrimitiveMeshBuilder::Sphere(const Resolution& resolution) {
    MeshData mesh;
    const int rings = resolution.sphereRings;
    AddRevolution(mesh, resolution.segments, rings, [rings](int ring) {
        // Latitude runs from -90 to 90 degrees. With 4 rings, ring 1 is at -45 degrees, with
        // radius 0.354 and y -0.354. On a sphere the same cosine and sine serve as the normal.
        const float latitude =
            glm::pi<float>() * (static_cast<float>(ring) / static_cast<float>(rings) - 0.5f);
        const float radial = std::cos(latitude);
        const float up = std::sin(latitude);
        return RingShape{radial * 0.5f, up * 0.5f, radial, up};
    });
    return mesh;
}

MeshData PrimitiveMeshBuilder::Capsule(const Resolution& resolution) {
    MeshData mesh;
    const int capRings = resolution.capsuleCapRings;
    // Two half spheres of radius 0.5 whose centres sit at y = -0.5 and 0.5; the side joins their
    // equators, so the ring list runs pole, bottom cap, top cap, pole.
    AddRevolution(mesh, resolution.segments, 2 * capRings + 1, [capRings](int ring) {
        const bool top = ring > capRings;
        // The equator occurs twice, once per cap. With 2 cap rings, rings 0 to 5 map to cap rings
        // 0, 1, 2, 2, 3, 4; rings 2 and 3 share radius 0.5 but lie at y = -0.5 and 0.5, and the
        // strip between them is the straight side.
        const int capRing = top ? ring - 1 : ring;
        const float latitude =
            glm::pi<float>() * (static_cast<float>(capRing) / static_cast<float>(2 * capRings) - 0.5f);
        const float radial = std::cos(latitude);
        const float up = std::sin(latitude);
        return RingShape{radial * 0.5f, up * 0.5f + (top ? 0.5f : -0.5f), radial, up};
    });
    return mesh;
}

MeshData PrimitiveMeshBuilder::Cylinder(const Resolution& resolution) {
    MeshData mesh;
    // The side is a single strip between two rings with horizontal normals; the caps close it with
    // vertical ones.
    AddRevolution(mesh, resolution.segments, 1, [](int ring) {
        return RingShape{0.5f, ring == 0 ? -1.0f : 1.0f, 1.0f, 0.0f};
    });
    AddCap(mesh, resolution.segments, -1.0f, 0.5f, -1.0f);
    AddCap(mesh, resolution.segments, 1.0f, 0.5f, 1.0f);
    return mesh;
}

MeshData PrimitiveMeshBuilder::Plane() {
    MeshData mesh;
    const float h = 5.0f;
    // In this order the cross product points down (-Y), so Finish swaps two indices of each
    // triangle to face it up.
    AddFace(mesh, {0, 1, 0}, {{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}});
    return mesh;
}

MeshData PrimitiveMeshBuilder::Quad() {
    MeshData mesh;
    const float h = 0.5f;
    AddFace(mesh, {0, 0, -1}, {{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}});
    return mesh;
}

void PrimitiveMeshBuilder::WeldCorners(MeshData& mesh) {
    std::vector<MeshVertex> welded;
    std::vector<std::uint16_t> remap(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const glm::vec3& position = mesh.vertices[i].position;
        // The first welded corner within the tolerance wins, which also absorbs the rounding at a
        // revolution's seam. The search is quadratic in the vertex count, so it suits small
        // meshes.
        const auto same = std::find_if(welded.begin(), welded.end(), [&](const MeshVertex& vertex) {
            return glm::distance(vertex.position, position) < 1e-5f;
        });
        // When nothing matches, this is the index the corner is about to get. It must be computed
        // before push_back, which may invalidate the iterator.
        remap[i] = static_cast<std::uint16_t>(same - welded.begin());
        if (same == welded.end()) {
            welded.push_back({position, glm::vec3(0.0f)});
        }
    }
    for (std::uint16_t& index : mesh.indices) {
        index = remap[index];
    }
    mesh.vertices = std::move(welded);
}

void PrimitiveMeshBuilder::Finish(MeshData& mesh) {
    // Writing every generator's index order by hand is error-prone; the normals say which side is
    // out, so the winding follows from them.
    // The rings at the poles of a revolution collapse to points: their triangles have no area.
    std::vector<std::uint16_t> kept;
    kept.reserve(mesh.indices.size());
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        std::uint16_t triangle[3] = {mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
        const glm::vec3& a = mesh.vertices[triangle[0]].position;
        const glm::vec3& b = mesh.vertices[triangle[1]].position;
        const glm::vec3& c = mesh.vertices[triangle[2]].position;
        const glm::vec3 cross = glm::cross(b - a, c - a);
        // The squared length of the cross product is compared, so triangles with an area below
        // about 5e-7 are dropped. Their vertices stay in the mesh, merely unreferenced.
        if (glm::dot(cross, cross) < 1e-12f) {
            continue;
        }
        const glm::vec3 normal = mesh.vertices[triangle[0]].normal + mesh.vertices[triangle[1]].normal +
                                 mesh.vertices[triangle[2]].normal;
        // A negative dot product means the triangle faces inwards; swapping two corners reverses
        // it. Summing three normals gives a usable outward direction on curved surfaces too.
        if (glm::dot(cross, normal) < 0.0f) {
            std::swap(triangle[1], triangle[2]);
        }
        kept.insert(kept.end(), triangle, triangle + 3);
    }
    mesh.indices = std::move(kept);
    mesh.boundingRadius = 0.0f;
    // Measured from the local origin, not the mesh's centre: the box gets 0.866, half its
    // diagonal. A mesh without vertices keeps 0.
    for (const MeshVertex& vertex : mesh.vertices) {
        mesh.boundingRadius = std::max(mesh.boundingRadius, glm::length(vertex.position));
    }
}

}  // namespace engine
