#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/DrawResources.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class Camera;
class Canvas;
class LineRenderer;
class Light;
class MeshRenderer;
class Node;
class ParticleSystem;
class RenderSettings;
class SceneManager;
class ViewFrustum;

// Turns the loaded scenes into a RenderFrame: one pass per active camera in order of depth; the
// lighting (the active scene's light and settings first, else the first found); the shadow
// casters; the meshes of each pass batched per primitive (opaque ones instanced, transparent ones
// back to front); and the quads of effects and canvases. It keeps its working lists between
// frames so that a steady scene allocates nothing.
class FrameBuilder {
public:
    static constexpr int kDefaultShadowMapSize = 1024;
    // Renderers that would look smaller than this radius on screen, in pixels, use the low-detail
    // meshes; shadow casters always do.
    static constexpr float kFullDetailPixels = 48.0f;
    // Renderers whose colour is more transparent than this cast no shadow.
    static constexpr float kShadowAlphaCutoff = 0.5f;

    explicit FrameBuilder(const std::array<float, 6>& meshRadii, int shadowMapSize = kDefaultShadowMapSize);

    void Build(const SceneManager& scenes, const glm::ivec2& screenSize, DrawResources& resources,
               RenderFrame& frame);

private:
    struct RendererEntry {
        MeshInstance instance;
        PrimitiveMesh mesh;
        int layer;
        glm::vec3 center;
        float radius;
        bool castShadows;
        bool transparent;
    };
    struct WorldItem {
        enum class Kind { Canvas, Particles, Line } kind;
        const void* object;
        float distance;
        std::size_t sequence;
    };

    void Collect(const SceneManager& scenes);
    void CollectNode(const Node& node, bool insideCanvas);
    void AddRenderer(const MeshRenderer& renderer);
    void BuildLighting(const SceneManager& scenes, RenderFrame& frame) const;
    void BuildShadowCasters(const Camera& camera, RenderFrame& frame);
    void BuildPass(const Camera& camera, DrawResources& resources, RenderFrame& frame);
    BatchRange AddOpaque(const Camera& camera, const ViewFrustum& frustum, RenderFrame& frame,
                         bool shadowCasters);
    BatchRange AddTransparent(const Camera& camera, const ViewFrustum& frustum, const glm::vec3& eye,
                              const glm::vec3& forward, RenderFrame& frame);
    QuadRange AddWorldQuads(const Camera& camera, const glm::mat4& cameraToWorld, DrawResources& resources,
                            RenderFrame& frame);
    QuadRange AddScreenCanvases(const Camera* camera, DrawResources& resources, RenderFrame& frame);

    std::array<float, 6> _meshRadii;
    int _shadowMapSize;
    std::vector<const Camera*> _cameras;
    const Light* _light = nullptr;
    bool _lightFromActiveScene = false;
    bool _collectingActiveScene = false;
    std::vector<RendererEntry> _renderers;
    std::vector<const ParticleSystem*> _particles;
    std::vector<const LineRenderer*> _lines;
    std::vector<const Canvas*> _canvases;
    std::array<std::vector<std::uint32_t>, 6 * kMeshDetailCount> _buckets;
    std::vector<std::pair<float, std::uint32_t>> _sorted;
    std::vector<WorldItem> _worldItems;
    std::vector<const Canvas*> _passCanvases;
};

}  // namespace engine
