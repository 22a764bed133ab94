/*
 * Measures a tree by the boxes around its primitive meshes. The eight corners of each box are
 * taken to world space, and the extent and turning radius are computed from them. The radius needs
 * a second pass, because the centre is known only once the extent is complete.
 */
#include "app/gallery/MeshBounds.h"

#include <algorithm>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace app {

namespace {

// Half the size of each unit primitive (see PrimitiveMesh), in its own space.
glm::vec3 HalfExtent(engine::PrimitiveMesh mesh) {
    switch (mesh) {
        case engine::PrimitiveMesh::Box:
        case engine::PrimitiveMesh::Sphere:
            return {0.5f, 0.5f, 0.5f};
        case engine::PrimitiveMesh::Capsule:
        case engine::PrimitiveMesh::Cylinder:
            // Half sizes, so a capsule or cylinder is 1 wide and 2 high.
            return {0.5f, 1.0f, 0.5f};
        case engine::PrimitiveMesh::Plane:
            return {5.0f, 0.0f, 5.0f};
        case engine::PrimitiveMesh::Quad:
            return {0.5f, 0.5f, 0.0f};
    }
    return glm::vec3(0.5f);
}

std::vector<glm::vec3> Corners(const engine::Node& root) {
    std::vector<engine::MeshRenderer*> renderers;
    root.GetComponentsInChildren(renderers, true);
    std::vector<glm::vec3> corners;
    for (const engine::MeshRenderer* renderer : renderers) {
        const glm::mat4& model = renderer->GetNode().LocalToWorld();
        const glm::vec3 half = HalfExtent(renderer->mesh);
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of corner choose the signs of x, y and z: 5 (binary 101) is +x, -y,
            // +z.
            const glm::vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                                 (corner & 4) ? 1.0f : -1.0f);
            corners.emplace_back(model * glm::vec4(half * sign, 1.0f));
        }
    }
    return corners;
}

}  // namespace

MeshBounds MeshBounds::Of(const engine::Node& root) {
    const std::vector<glm::vec3> corners = Corners(root);
    MeshBounds bounds;
    // Without meshes, empty stays true and the sizes stay zero.
    if (corners.empty()) {
        return bounds;
    }
    bounds.empty = false;
    // Starts from a real corner, since starting from zero would always draw the origin into the
    // box.
    bounds.min = bounds.max = corners.front();
    for (const glm::vec3& corner : corners) {
        bounds.min = glm::min(bounds.min, corner);
        bounds.max = glm::max(bounds.max, corner);
    }
    // Box corners overstate round parts a little; a model only needs to clear its neighbours.
    const glm::vec3 center = bounds.Center();
    for (const glm::vec3& corner : corners) {
        bounds.turningRadius =
            std::max(bounds.turningRadius, glm::length(glm::vec2(corner.x - center.x, corner.z - center.z)));
    }
    return bounds;
}

}  // namespace app
