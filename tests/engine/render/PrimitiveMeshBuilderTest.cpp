#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/render/PrimitiveMeshBuilder.h"

namespace engine {
namespace {

struct Extent {
    PrimitiveMesh mesh;
    glm::vec3 min;
    glm::vec3 max;
};

// The unit sizes PrimitiveMesh promises; a node's scale is applied to exactly these.
const Extent kExtents[] = {
    {PrimitiveMesh::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {PrimitiveMesh::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    {PrimitiveMesh::Capsule, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
    {PrimitiveMesh::Cylinder, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
    {PrimitiveMesh::Plane, {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}},
    {PrimitiveMesh::Quad, {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}},
};

// A polygon inscribed in a circle reaches its radius only at its corners: with six segments, 87%
// of it between them.
void ExpectShape(const MeshData& mesh, const Extent& expected, float tolerance) {
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    glm::vec3 min(1e9f);
    glm::vec3 max(-1e9f);
    for (const MeshVertex& vertex : mesh.vertices) {
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
        EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f);
        EXPECT_LE(glm::length(vertex.position), mesh.boundingRadius + 1e-5f);
    }
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(min[axis], expected.min[axis], tolerance) << "axis " << axis;
        EXPECT_NEAR(max[axis], expected.max[axis], tolerance) << "axis " << axis;
    }
    // Culling and lighting both rely on every triangle winding about its outward normal.
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
        const MeshVertex& a = mesh.vertices[mesh.indices[i]];
        const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
        const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << i / 3;
        EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << "triangle " << i / 3;
    }
}

TEST(PrimitiveMeshBuilderTest, MeshesHaveTheirUnitSizesAndFaceOutward) {
    for (const Extent& expected : kExtents) {
        for (MeshDetail detail : {MeshDetail::Full, MeshDetail::Low}) {
            SCOPED_TRACE(std::string(NameOf(expected.mesh)) +
                         (detail == MeshDetail::Full ? " full" : " low"));
            ExpectShape(PrimitiveMeshBuilder::Build(expected.mesh, detail), expected,
                        detail == MeshDetail::Full ? 1e-4f : 0.07f);
        }
    }
}

TEST(PrimitiveMeshBuilderTest, FarAndShadowMeshesAreCheaperVersionsOfTheSameShape) {
    for (const Extent& expected : kExtents) {
        SCOPED_TRACE(std::string(NameOf(expected.mesh)));
        const MeshData full = PrimitiveMeshBuilder::Build(expected.mesh, MeshDetail::Full);
        const MeshData low = PrimitiveMeshBuilder::Build(expected.mesh, MeshDetail::Low);
        const MeshData silhouette = PrimitiveMeshBuilder::Build(expected.mesh, MeshDetail::Silhouette);
        EXPECT_LE(low.TriangleCount(), full.TriangleCount());
        // The silhouette is the low mesh with its corners shared: the same triangles, no more vertices.
        ASSERT_EQ(silhouette.indices.size(), low.indices.size());
        EXPECT_LE(silhouette.vertices.size(), low.vertices.size());
        for (std::size_t i = 0; i < low.indices.size(); ++i) {
            ASSERT_LT(glm::distance(silhouette.vertices[silhouette.indices[i]].position,
                                    low.vertices[low.indices[i]].position),
                      1e-4f);
        }
    }
    EXPECT_LT(PrimitiveMeshBuilder::Build(PrimitiveMesh::Capsule, MeshDetail::Low).TriangleCount(),
              PrimitiveMeshBuilder::Build(PrimitiveMesh::Capsule, MeshDetail::Full).TriangleCount());
    EXPECT_EQ(PrimitiveMeshBuilder::Build(PrimitiveMesh::Box, MeshDetail::Silhouette).vertices.size(), 8u);
}

TEST(PrimitiveMeshBuilderTest, TheQuadFacesMinusZAndThePlaneUp) {
    // A quad faces a camera that looks at it along +Z; a plane is a floor.
    EXPECT_EQ(PrimitiveMeshBuilder::Build(PrimitiveMesh::Quad).vertices[0].normal, glm::vec3(0, 0, -1));
    EXPECT_EQ(PrimitiveMeshBuilder::Build(PrimitiveMesh::Plane).vertices[0].normal, glm::vec3(0, 1, 0));
}

}  // namespace
}  // namespace engine
