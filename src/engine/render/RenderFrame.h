#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/content/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/CameraClearFlags.h"
#include "engine/render/MeshDetail.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

// One mesh renderer as the mesh shaders read it, one per instance of an instanced draw.
struct MeshInstance {
    glm::mat4 model{1.0f};
    // Columns of the normal matrix (the inverse transpose of the model's rotation and scale);
    // normal0.w is 1 when the renderer receives shadows.
    glm::vec4 normal0{1.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 normal1{0.0f, 1.0f, 0.0f, 0.0f};
    glm::vec4 normal2{0.0f, 0.0f, 1.0f, 0.0f};
    glm::vec4 color{1.0f};
};

// Instances [first, first + count) of RenderFrame::instances, all of one mesh.
struct MeshBatch {
    PrimitiveMesh mesh = PrimitiveMesh::Box;
    MeshDetail detail = MeshDetail::Full;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

// A corner of a textured, tinted quad: UI, text, particles, lines. Four make a quad.
struct QuadVertex {
    glm::vec3 position{0.0f};
    glm::vec2 uv{0.0f};
    std::uint32_t color = 0xFFFFFFFFu;  // RGBA8, red in the lowest byte
};

// Quads [first, first + count) of RenderFrame::quads (four vertices each).
struct QuadRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

// Indices [first, first + count) of RenderFrame::batches.
struct BatchRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

struct Lighting {
    glm::vec3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels
    glm::vec3 color{0.0f};                   // times its intensity; black without a light
    glm::vec3 ambient{0.5f};
    glm::vec3 skyColor{0.36f, 0.60f, 0.90f};
    glm::vec3 horizonColor{0.78f, 0.87f, 0.95f};
    glm::vec3 groundColor{0.42f, 0.47f, 0.38f};
    bool fog = false;
    float fogStart = 0.0f;
    float fogEnd = 1.0f;
    bool shadows = false;
    float shadowStrength = 0.0f;
    float shadowDistance = 0.0f;  // shadows fade out toward it
    glm::mat4 shadowViewProjection{1.0f};
};

// What one camera draws, in this order: its clear, the opaque meshes, the sky, the transparent
// meshes back to front, the screen canvases that name it, then the world's quads (world canvases,
// particles, lines) back to front, depth-tested.
struct CameraPass {
    Rect pixelRect;
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 eye{0.0f};
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color background;
    BatchRange opaque;
    BatchRange transparent;
    QuadRange worldQuads;
    QuadRange screenQuads;
};

// Everything a frame draws, built without touching GL (so it can be tested) and reused frame
// after frame: clearing keeps the vectors' capacity, so a steady scene allocates nothing.
struct RenderFrame {
    glm::ivec2 screenSize{0};
    Lighting lighting;
    std::vector<MeshInstance> instances;
    std::vector<MeshBatch> batches;
    BatchRange shadowCasters;
    std::vector<CameraPass> passes;
    std::vector<QuadVertex> quads;
    // Canvases without a camera, in screen pixels, drawn after every camera.
    QuadRange overlayQuads;

    void Clear() {
        instances.clear();
        batches.clear();
        passes.clear();
        quads.clear();
        shadowCasters = {};
        overlayQuads = {};
        lighting = {};
    }
};

}  // namespace engine
