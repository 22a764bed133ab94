/*
 * Streams a frame's quads into one vertex buffer and draws ranges of them as indexed triangles.
 * The index pattern is the same for every quad, so it is built ahead and rebuilt just when a frame
 * has more quads than it covers. Upload must come before the frame's Draw calls, whose ranges
 * count quads, not vertices.
 */
#include "engine/render/GlQuadBatch.h"

#include <algorithm>
#include <cstdint>

#include "engine/render/GlFunctions.h"

namespace engine {

namespace {

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

GlQuadBatch::GlQuadBatch() {
    gl::GenVertexArrays(1, &_vertexArray);
    gl::BindVertexArray(_vertexArray);
    gl::GenBuffers(1, &_vertices);
    gl::BindBuffer(GL_ARRAY_BUFFER, _vertices);
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                            Offset(offsetof(QuadVertex, position)));
    gl::EnableVertexAttribArray(1);
    gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), Offset(offsetof(QuadVertex, uv)));
    gl::EnableVertexAttribArray(2);
    // Normalised bytes: a colour value of 255 reaches the shader as 1.0.
    gl::VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(QuadVertex),
                            Offset(offsetof(QuadVertex, color)));
    gl::GenBuffers(1, &_indices);
    GrowIndices(4096);
    gl::BindVertexArray(0);
}

GlQuadBatch::~GlQuadBatch() {
    gl::DeleteVertexArrays(1, &_vertexArray);
    gl::DeleteBuffers(1, &_vertices);
    gl::DeleteBuffers(1, &_indices);
}

void GlQuadBatch::GrowIndices(std::size_t quads) {
    std::vector<std::uint32_t> indices;
    indices.reserve(quads * 6);
    for (std::uint32_t quad = 0; quad < quads; ++quad) {
        // Quad 2 starts at vertex 8 and gives 8, 9, 10 and 8, 10, 11, so the four corners must be
        // stored in order around the edge.
        const std::uint32_t first = quad * 4;
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    // The index buffer binding belongs to the bound vertex array, so this one must be bound first.
    gl::BindVertexArray(_vertexArray);
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                   indices.data(), GL_STATIC_DRAW);
    _indexedQuads = quads;
}

void GlQuadBatch::Upload(const std::vector<QuadVertex>& vertices) {
    const std::size_t quads = vertices.size() / 4;
    if (quads > _indexedQuads) {
        // With 4096 quads covered, a frame of 5000 grows the list to 8192.
        GrowIndices(std::max(quads, _indexedQuads * 2));
    }
    const std::size_t bytes = vertices.size() * sizeof(QuadVertex);
    gl::BindBuffer(GL_ARRAY_BUFFER, _vertices);
    if (bytes > _vertexCapacity) {
        _vertexCapacity = std::max(bytes, _vertexCapacity * 2);
    }
    // Replaces the storage but keeps the buffer name, so the attribute pointers set in the
    // constructor stay valid.
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertexCapacity), nullptr, GL_STREAM_DRAW);
    if (bytes > 0) {
        gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
    }
}

void GlQuadBatch::Draw(const QuadRange& range) const {
    if (range.count == 0) {
        return;
    }
    gl::BindVertexArray(_vertexArray);
    // The offset is in bytes: a range starting at quad 3 begins at 3 * 6 * 4 = 72.
    gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count * 6), GL_UNSIGNED_INT,
                     Offset(static_cast<std::size_t>(range.first) * 6 * sizeof(std::uint32_t)));
}

}  // namespace engine
