#pragma once

#include <GL/glcorearb.h>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentReport.h"
#include "engine/content/ContentRoot.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/GlAtlasTexture.h"
#include "engine/render/GlMeshSet.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GlQuadBatch.h"
#include "engine/render/GlRenderTarget.h"
#include "engine/render/GlShadowMap.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderResources.h"

namespace engine {

class SceneManager;

struct GlRendererOptions {
    int shadowMapSize = FrameBuilder::kDefaultShadowMapSize;
    // Draws every frame off screen first (one more copy a frame), so that the last one can still
    // be read once the window has shown it: for --screenshot.
    bool keepLastFrame = false;
};

// Draws the scenes with OpenGL 3.3 core: the frame is built on the CPU (FrameBuilder), then drawn:
// the sun's shadow map, every camera's pass, the overlay canvases. It draws into the window, or
// into an off-screen target copied to the window when the last frame must stay readable. Needs a
// current context whose functions are loaded.
class GlRenderer {
public:
    // Null with `error` when a shader fails or the font is missing; sprite problems go to `report`.
    static std::unique_ptr<GlRenderer> Create(const ContentRoot& content, ContentReport& report,
                                              std::string& error,
                                              const GlRendererOptions& options = GlRendererOptions());
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Builds and draws a frame of the scenes, then copies it to the window's framebuffer.
    void Render(const SceneManager& scenes, const glm::ivec2& drawableSize);
    // Draws a frame built elsewhere (benchmarks build bare ones) and copies it to the window.
    void Draw(const RenderFrame& frame);

    // The last frame drawn, RGBA8 rows top-down; false before the first frame or without
    // keepLastFrame.
    bool ReadLastFrame(std::vector<std::uint8_t>& rgba, glm::ivec2& size) const;
    const RenderFrame& LastFrame() const { return _frame; }
    const GlMeshSet& Meshes() const { return *_meshes; }
    DrawResources& Resources() { return *_resources; }

private:
    struct MeshUniforms {
        GLint viewProjection, shadowViewProjection, shadowNormalOffset, lightDirection, lightColor, ambient,
            fogColor, eye, fogRange, fogOn, shadowsOn, shadowStrength, shadowMap, shadowFade;
    };
    struct SkyUniforms {
        GLint inverseViewProjection, eye, skyColor, horizonColor, groundColor;
    };

    GlRenderer() = default;
    bool BuildPrograms(std::string& error);
    void DrawShadows(const RenderFrame& frame);
    void DrawPass(const RenderFrame& frame, const CameraPass& pass);
    static void Clear(const CameraPass& pass);
    void DrawMeshes(const RenderFrame& frame, const CameraPass& pass, const BatchRange& range);
    void DrawSky(const RenderFrame& frame, const CameraPass& pass) const;
    void DrawQuads(const glm::mat4& viewProjection, const QuadRange& range, bool depthTest) const;

    std::unique_ptr<RenderResources> _resources;
    std::unique_ptr<FrameBuilder> _builder;
    std::unique_ptr<GlMeshSet> _meshes;
    std::unique_ptr<GlQuadBatch> _quads;
    std::unique_ptr<GlRenderTarget> _target;
    std::unique_ptr<GlShadowMap> _shadowMap;
    std::unique_ptr<GlAtlasTexture> _atlas;
    GlProgram _meshProgram;
    GlProgram _shadowProgram;
    GlProgram _skyProgram;
    GlProgram _quadProgram;
    MeshUniforms _mesh{};
    SkyUniforms _sky{};
    GLint _shadowViewProjection = -1;
    GLint _quadViewProjection = -1;
    GLuint _emptyVertexArray = 0;
    bool _keepLastFrame = false;
    RenderFrame _frame;
    bool _hasFrame = false;
};

}  // namespace engine
