#pragma once

#include <GL/glcorearb.h>
#include <cstddef>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace engine {

// The frame's quads in one vertex stream over a shared index list (two triangles a quad).
class GlQuadBatch {
public:
    GlQuadBatch();
    ~GlQuadBatch();
    GlQuadBatch(const GlQuadBatch&) = delete;
    GlQuadBatch& operator=(const GlQuadBatch&) = delete;

    void Upload(const std::vector<QuadVertex>& vertices);
    void Draw(const QuadRange& range) const;

private:
    void GrowIndices(std::size_t quads);

    GLuint _vertexArray = 0;
    GLuint _vertices = 0;
    GLuint _indices = 0;
    std::size_t _vertexCapacity = 0;  // bytes
    std::size_t _indexedQuads = 0;
};

}  // namespace engine
