/*
 * Uploads each primitive at each detail level once, then draws batches of instances of them. Every
 * mesh has its own vertex array over static vertex and index buffers, while all of them share one
 * instance buffer. UploadInstances must run before the frame's Draw calls, since a batch is just a
 * mesh choice plus a range in that buffer.
 */
#include "engine/render/GlMeshSet.h"

#include <algorithm>

#include "engine/render/GlFunctions.h"
#include "engine/render/PrimitiveMeshBuilder.h"

namespace engine {

namespace {

constexpr GLuint kFirstInstanceAttribute = 2;
// An instance is read as consecutive vec4 attributes from location 2 up, so its size must stay a
// multiple of 16 bytes. An 80-byte instance would take five, locations 2 to 6.
constexpr GLuint kInstanceAttributes = sizeof(MeshInstance) / sizeof(glm::vec4);

const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

GlMeshSet::GlMeshSet() {
    gl::GenBuffers(1, &_instances);
    // Splits the flat index back into kind and detail, the reverse of Index(); the two must agree
    // or Draw picks the wrong mesh.
    for (std::size_t index = 0; index < _meshes.size(); ++index) {
        const auto kind = static_cast<PrimitiveMesh>(index / kMeshDetailCount);
        const auto detail = static_cast<MeshDetail>(index % kMeshDetailCount);
        const MeshData data = PrimitiveMeshBuilder::Build(kind, detail);
        Mesh& mesh = _meshes[index];
        if (detail == MeshDetail::Full) {
            _radii[static_cast<std::size_t>(kind)] = data.boundingRadius;
        }
        mesh.indexCount = static_cast<GLsizei>(data.indices.size());
        gl::GenVertexArrays(1, &mesh.vertexArray);
        gl::BindVertexArray(mesh.vertexArray);
        gl::GenBuffers(1, &mesh.vertices);
        gl::BindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
        gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                       data.vertices.data(), GL_STATIC_DRAW);
        gl::EnableVertexAttribArray(0);
        gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                                Offset(offsetof(MeshVertex, position)));
        gl::EnableVertexAttribArray(1);
        gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                                Offset(offsetof(MeshVertex, normal)));
        gl::GenBuffers(1, &mesh.indices);
        // The vertex array records this binding, so it must be current here; Draw then needs no
        // index buffer bind.
        gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
        gl::BufferData(GL_ELEMENT_ARRAY_BUFFER,
                       static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
                       data.indices.data(), GL_STATIC_DRAW);
        gl::BindBuffer(GL_ARRAY_BUFFER, _instances);
        for (GLuint i = 0; i < kInstanceAttributes; ++i) {
            gl::EnableVertexAttribArray(kFirstInstanceAttribute + i);
            // Divisor 1 steps the attribute once per instance instead of once per vertex. The
            // pointers are left for Draw, as they depend on the batch.
            gl::VertexAttribDivisor(kFirstInstanceAttribute + i, 1);
        }
    }
    // Unbinding keeps later index buffer binds from altering the last mesh.
    gl::BindVertexArray(0);
}

GlMeshSet::~GlMeshSet() {
    for (Mesh& mesh : _meshes) {
        gl::DeleteVertexArrays(1, &mesh.vertexArray);
        gl::DeleteBuffers(1, &mesh.vertices);
        gl::DeleteBuffers(1, &mesh.indices);
    }
    gl::DeleteBuffers(1, &_instances);
}

std::size_t GlMeshSet::TriangleCount(PrimitiveMesh mesh, MeshDetail detail) const {
    return static_cast<std::size_t>(_meshes[Index(mesh, detail)].indexCount) / 3;
}

void GlMeshSet::UploadInstances(const std::vector<MeshInstance>& instances) {
    const std::size_t bytes = instances.size() * sizeof(MeshInstance);
    gl::BindBuffer(GL_ARRAY_BUFFER, _instances);
    if (bytes > _instanceCapacity) {
        // Doubling avoids regrowing for small increases: from 1000 bytes, a need of 1200 gives
        // 2000, and a need of 5000 gives 5000.
        _instanceCapacity = std::max(bytes, _instanceCapacity * 2);
    }
    // A fresh store each frame: the driver need not wait for last frame's draws to finish reading.
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceCapacity), nullptr, GL_STREAM_DRAW);
    if (bytes > 0) {
        gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
    }
}

void GlMeshSet::Draw(const MeshBatch& batch) const {
    if (batch.count == 0) {
        return;
    }
    const Mesh& mesh = _meshes[Index(batch.mesh, batch.detail)];
    gl::BindVertexArray(mesh.vertexArray);
    // VertexAttribPointer captures the buffer bound at the time of the call, so the instance
    // buffer has to be bound first.
    gl::BindBuffer(GL_ARRAY_BUFFER, _instances);
    // GL 3.3 has no base instance: the batch's slice is where the attributes start reading.
    const std::size_t start = static_cast<std::size_t>(batch.first) * sizeof(MeshInstance);
    for (GLuint i = 0; i < kInstanceAttributes; ++i) {
        gl::VertexAttribPointer(kFirstInstanceAttribute + i, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                                Offset(start + i * sizeof(glm::vec4)));
    }
    gl::DrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr,
                              static_cast<GLsizei>(batch.count));
}

}  // namespace engine
