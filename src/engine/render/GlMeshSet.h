#pragma once

#include <GL/glcorearb.h>
#include <array>
#include <cstddef>
#include <vector>

#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderFrame.h"

namespace engine {

// The primitive meshes in GPU buffers, and one stream of instance data that every batch of a frame
// reads its slice of.
class GlMeshSet {
public:
    GlMeshSet();
    ~GlMeshSet();
    GlMeshSet(const GlMeshSet&) = delete;
    GlMeshSet& operator=(const GlMeshSet&) = delete;

    void UploadInstances(const std::vector<MeshInstance>& instances);
    void Draw(const MeshBatch& batch) const;

    const std::array<float, 6>& Radii() const { return _radii; }
    std::size_t TriangleCount(PrimitiveMesh mesh, MeshDetail detail = MeshDetail::Full) const;

private:
    struct Mesh {
        GLuint vertexArray = 0;
        GLuint vertices = 0;
        GLuint indices = 0;
        GLsizei indexCount = 0;
    };

    static std::size_t Index(PrimitiveMesh mesh, MeshDetail detail) {
        return static_cast<std::size_t>(mesh) * kMeshDetailCount + static_cast<std::size_t>(detail);
    }

    std::array<Mesh, 6 * kMeshDetailCount> _meshes{};
    std::array<float, 6> _radii{};
    GLuint _instances = 0;
    std::size_t _instanceCapacity = 0;  // bytes
};

}  // namespace engine
