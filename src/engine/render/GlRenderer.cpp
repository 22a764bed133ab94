/*
 * Turns a scene into a frame description and draws it with OpenGL. Render has the frame builder
 * fill the frame, and Draw uploads the atlas changes, instances and quads before the shadow map,
 * the camera passes and the overlay are drawn. Batches and quad ranges index into those uploads,
 * so the uploads must come first. With keepLastFrame set, drawing goes to an off-screen target
 * that is copied to the window and can be read back later; otherwise it goes straight to the
 * window. GL state is global, so the draw steps rely on each other to restore what they change.
 */
#include "engine/render/GlRenderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/GlFunctions.h"
#include "engine/render/GlShaderSources.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {

// The sampler uniforms set in BuildPrograms hold these units as plain indices, 0 and 1; change
// both places together.
constexpr GLenum kAtlasUnit = GL_TEXTURE0;
constexpr GLenum kShadowUnit = GL_TEXTURE1;

void SetMatrix(GLint location, const glm::mat4& matrix) {
    gl::UniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(matrix));
}

void SetVector(GLint location, const glm::vec3& vector) {
    gl::Uniform3fv(location, 1, glm::value_ptr(vector));
}

// The position is cut to whole pixels and the size rounded, so a width of 639.5 becomes 640. The
// scissor gets the same rectangle because glClear ignores the viewport, and a camera's clear would
// otherwise wipe the whole target.
void SetViewport(const Rect& rect) {
    const auto x = static_cast<GLint>(rect.x);
    const auto y = static_cast<GLint>(rect.y);
    const auto width = static_cast<GLsizei>(rect.width + 0.5f);
    const auto height = static_cast<GLsizei>(rect.height + 0.5f);
    gl::Viewport(x, y, width, height);
    gl::Scissor(x, y, width, height);
}

// The world size of one shadow-map texel: the light's projection scales x by 1 / half its width.
float ShadowTexelSize(const glm::mat4& shadowViewProjection, int mapSize) {
    // Takes the x row of the matrix; its length is the scale alone, as a rotation leaves it
    // unchanged. A light box 100 units wide has a scale of 0.02, and on a 2048 map a texel is 2 /
    // (0.02 * 2048), about 0.049 units.
    const float scale = glm::length(
        glm::vec3(shadowViewProjection[0][0], shadowViewProjection[1][0], shadowViewProjection[2][0]));
    // A zero matrix gives 0 instead of a division by zero.
    return scale > 0.0f ? 2.0f / (scale * static_cast<float>(mapSize)) : 0.0f;
}

}  // namespace

// The order follows the dependencies: the builder needs the radii from the meshes, and the atlas
// texture needs the loaded resources. GL must be loaded and its context current. A null result
// means resources or shaders failed, and whatever was already built is released with the renderer.
std::unique_ptr<GlRenderer> GlRenderer::Create(const ContentRoot& content, ContentReport& report,
                                               std::string& error, const GlRendererOptions& options) {
    const int shadowMapSize = options.shadowMapSize;
    std::unique_ptr<GlRenderer> renderer(new GlRenderer());
    renderer->_keepLastFrame = options.keepLastFrame;
    renderer->_resources = RenderResources::Create(content, report, error);
    if (!renderer->_resources || !renderer->BuildPrograms(error)) {
        return nullptr;
    }
    renderer->_meshes = std::make_unique<GlMeshSet>();
    renderer->_builder = std::make_unique<FrameBuilder>(renderer->_meshes->Radii(), shadowMapSize);
    renderer->_quads = std::make_unique<GlQuadBatch>();
    renderer->_target = std::make_unique<GlRenderTarget>();
    renderer->_shadowMap = std::make_unique<GlShadowMap>(shadowMapSize);
    renderer->_atlas = std::make_unique<GlAtlasTexture>(renderer->_resources->Atlas());
    gl::GenVertexArrays(1, &renderer->_emptyVertexArray);
    return renderer;
}

GlRenderer::~GlRenderer() {
    // Create can fail before this name is generated.
    if (_emptyVertexArray != 0) {
        gl::DeleteVertexArrays(1, &_emptyVertexArray);
    }
}

bool GlRenderer::BuildPrograms(std::string& error) {
    // Stops at the first program that fails, so the error describes that one.
    if (!_meshProgram.Build(GlShaderSources::kMeshVertex, GlShaderSources::kMeshFragment, error) ||
        !_shadowProgram.Build(GlShaderSources::kShadowVertex, GlShaderSources::kShadowFragment, error) ||
        !_skyProgram.Build(GlShaderSources::kSkyVertex, GlShaderSources::kSkyFragment, error) ||
        !_quadProgram.Build(GlShaderSources::kQuadVertex, GlShaderSources::kQuadFragment, error)) {
        return false;
    }
    const GlProgram& mesh = _meshProgram;
    // Filled by position: the order must match the order of the struct's fields, or values go to
    // the wrong uniforms.
    _mesh = {mesh.Uniform("uViewProjection"),     mesh.Uniform("uShadowViewProjection"),
             mesh.Uniform("uShadowNormalOffset"), mesh.Uniform("uLightDirection"),
             mesh.Uniform("uLightColor"),         mesh.Uniform("uAmbient"),
             mesh.Uniform("uFogColor"),           mesh.Uniform("uEye"),
             mesh.Uniform("uFogRange"),           mesh.Uniform("uFogOn"),
             mesh.Uniform("uShadowsOn"),          mesh.Uniform("uShadowStrength"),
             mesh.Uniform("uShadowMap"),          mesh.Uniform("uShadowFade")};
    _sky = {_skyProgram.Uniform("uInverseViewProjection"), _skyProgram.Uniform("uEye"),
            _skyProgram.Uniform("uSkyColor"), _skyProgram.Uniform("uHorizonColor"),
            _skyProgram.Uniform("uGroundColor")};
    _shadowViewProjection = _shadowProgram.Uniform("uViewProjection");
    _quadViewProjection = _quadProgram.Uniform("uViewProjection");
    // Uniform1i writes to the program in use, hence the Use before each. The value stays with the
    // program, so once is enough.
    _quadProgram.Use();
    gl::Uniform1i(_quadProgram.Uniform("uAtlas"), 0);
    _meshProgram.Use();
    gl::Uniform1i(_mesh.shadowMap, 1);
    return true;
}

void GlRenderer::Render(const SceneManager& scenes, const glm::ivec2& drawableSize) {
    _builder->Build(scenes, drawableSize, *_resources, _frame);
    Draw(_frame);
}

void GlRenderer::Draw(const RenderFrame& frame) {
    if (frame.screenSize.x <= 0 || frame.screenSize.y <= 0) {
        return;
    }
    // A window that is drawn to directly never gives the target any storage.
    if (_keepLastFrame && !_target->Prepare(frame.screenSize)) {
        return;
    }
    _atlas->Update(_resources->Atlas());
    _meshes->UploadInstances(frame.instances);
    _quads->Upload(frame.quads);

    // Our triangles wind counter-clockwise about their outward normal in the world's math, and
    // the view's Z flip mirrors them: on screen, front faces run clockwise.
    gl::FrontFace(GL_CW);
    gl::CullFace(GL_BACK);
    gl::Enable(GL_CULL_FACE);
    gl::Enable(GL_DEPTH_TEST);
    // The cleared depth equals the far plane, so the sky drawn there passes with LEQUAL and would
    // fail with LESS.
    gl::DepthFunc(GL_LEQUAL);
    gl::Disable(GL_BLEND);
    // Colour blends by source alpha, while the target's own alpha is left as it was.
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    if (frame.lighting.shadows) {
        DrawShadows(frame);
    }
    if (_keepLastFrame) {
        _target->Bind();
    } else {
        // Chosen after the shadow pass and Prepare, so the cameras do not draw into whatever
        // framebuffer was bound before.
        gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    gl::Enable(GL_SCISSOR_TEST);
    for (const CameraPass& pass : frame.passes) {
        DrawPass(frame, pass);
    }
    if (frame.overlayQuads.count > 0) {
        SetViewport(
            {0.0f, 0.0f, static_cast<float>(frame.screenSize.x), static_cast<float>(frame.screenSize.y)});
        // Maps pixels to clip space with the origin at the bottom left: on a screen 1280 wide, x =
        // 640 lands at 0.
        const glm::mat4 pixels = glm::orthoRH_NO(0.0f, static_cast<float>(frame.screenSize.x), 0.0f,
                                                 static_cast<float>(frame.screenSize.y), -1.0f, 1.0f);
        DrawQuads(pixels, frame.overlayQuads, false);
    }
    // Must precede the blit, which would otherwise be cropped to the last rectangle. It also
    // leaves the next frame's shadow pass unclipped.
    gl::Disable(GL_SCISSOR_TEST);
    if (_keepLastFrame) {
        _target->BlitToWindow();
        _hasFrame = true;
    }
}

void GlRenderer::DrawShadows(const RenderFrame& frame) {
    _shadowMap->BeginDrawing();
    _shadowProgram.Use();
    SetMatrix(_shadowViewProjection, frame.lighting.shadowViewProjection);
    // Slope-scaled offset: surfaces at a grazing angle to the sun need the most.
    gl::Enable(GL_POLYGON_OFFSET_FILL);
    // The first value scales with the surface's depth slope, the second adds a constant three
    // smallest depth steps.
    gl::PolygonOffset(1.5f, 3.0f);
    // Both sides of a caster write depth, so its winding does not matter here.
    gl::Disable(GL_CULL_FACE);
    for (std::uint32_t i = 0; i < frame.shadowCasters.count; ++i) {
        _meshes->Draw(frame.batches[frame.shadowCasters.first + i]);
    }
    gl::Enable(GL_CULL_FACE);
    gl::Disable(GL_POLYGON_OFFSET_FILL);
}

// Opaque meshes come first and fill the depth buffer, then the sky, then blended meshes and quads.
// Those test against that depth or ignore it but do not write it, so they cannot hide one another.
void GlRenderer::DrawPass(const RenderFrame& frame, const CameraPass& pass) {
    SetViewport(pass.pixelRect);
    Clear(pass);
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthMask(GL_TRUE);
    gl::Disable(GL_BLEND);
    DrawMeshes(frame, pass, pass.opaque);
    if (pass.clearFlags == CameraClearFlags::Skybox) {
        DrawSky(frame, pass);
    }
    gl::Enable(GL_BLEND);
    gl::DepthMask(GL_FALSE);
    DrawMeshes(frame, pass, pass.transparent);
    const glm::mat4 viewProjection = pass.projection * pass.view;
    // Effects come after the screen canvases, so an interface camera shows a burst on a button.
    DrawQuads(viewProjection, pass.screenQuads, false);
    DrawQuads(viewProjection, pass.worldQuads, true);
    gl::DepthMask(GL_TRUE);
}

void GlRenderer::Clear(const CameraPass& pass) {
    // glClear obeys the depth mask, and DrawQuads leaves it off.
    gl::DepthMask(GL_TRUE);
    // An interface camera that draws only its canvases (no depth test) need not pay for a clear.
    const bool usesDepth = pass.opaque.count > 0 || pass.transparent.count > 0 || pass.worldQuads.count > 0;
    switch (pass.clearFlags) {
        case CameraClearFlags::Skybox:
            // Colour needs no clear, as the sky covers every pixel the opaque meshes leave.
            gl::Clear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::SolidColor:
            gl::ClearColor(pass.background.R, pass.background.G, pass.background.B, 1.0f);
            gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        // Keeps the colours of earlier passes, so this camera draws on top of them.
        case CameraClearFlags::Depth:
            if (usesDepth) {
                gl::Clear(GL_DEPTH_BUFFER_BIT);
            }
            break;
        case CameraClearFlags::Nothing:
            break;
    }
}

void GlRenderer::DrawMeshes(const RenderFrame& frame, const CameraPass& pass, const BatchRange& range) {
    if (range.count == 0) {
        return;
    }
    const Lighting& lighting = frame.lighting;
    _meshProgram.Use();
    SetMatrix(_mesh.viewProjection, pass.projection * pass.view);
    SetMatrix(_mesh.shadowViewProjection, lighting.shadowViewProjection);
    // One and a half texels in world units; with a texel of 0.049 that is about 0.073.
    gl::Uniform1f(_mesh.shadowNormalOffset,
                  1.5f * ShadowTexelSize(lighting.shadowViewProjection, _shadowMap->Size()));
    SetVector(_mesh.lightDirection, lighting.direction);
    SetVector(_mesh.lightColor, lighting.color);
    SetVector(_mesh.ambient, lighting.ambient);
    // Fog takes the sky's horizon colour, so distant meshes fade into it.
    SetVector(_mesh.fogColor, lighting.horizonColor);
    SetVector(_mesh.eye, pass.eye);
    gl::Uniform2f(_mesh.fogRange, lighting.fogStart, lighting.fogEnd);
    gl::Uniform1f(_mesh.fogOn, lighting.fog ? 1.0f : 0.0f);
    gl::Uniform1f(_mesh.shadowsOn, lighting.shadows ? 1.0f : 0.0f);
    gl::Uniform1f(_mesh.shadowStrength, lighting.shadowStrength);
    // The fade covers the last fifth of the range: for a distance of 50 it runs from 40 to 50.
    gl::Uniform2f(_mesh.shadowFade, lighting.shadowDistance * 0.8f, lighting.shadowDistance);
    // Bound for every range, since atlas uploads bind on whichever unit is active.
    _shadowMap->BindTexture(kShadowUnit);
    for (std::uint32_t i = 0; i < range.count; ++i) {
        _meshes->Draw(frame.batches[range.first + i]);
    }
}

void GlRenderer::DrawSky(const RenderFrame& frame, const CameraPass& pass) const {
    _skyProgram.Use();
    SetMatrix(_sky.inverseViewProjection, glm::inverse(pass.projection * pass.view));
    SetVector(_sky.eye, pass.eye);
    SetVector(_sky.skyColor, frame.lighting.skyColor);
    SetVector(_sky.horizonColor, frame.lighting.horizonColor);
    SetVector(_sky.groundColor, frame.lighting.groundColor);
    // Drawn after the opaque meshes at the far plane, so only the pixels they left get shaded.
    gl::DepthMask(GL_FALSE);
    gl::Disable(GL_CULL_FACE);
    // Three vertices are drawn without attributes, but the core profile still requires a bound
    // vertex array.
    gl::BindVertexArray(_emptyVertexArray);
    gl::DrawArrays(GL_TRIANGLES, 0, 3);
    gl::Enable(GL_CULL_FACE);
    gl::DepthMask(GL_TRUE);
}

// Culling and the depth test are switched back on at the end, but blending stays on and depth
// writes stay off; DrawPass restores the writes itself. An empty range returns before any state is
// touched.
void GlRenderer::DrawQuads(const glm::mat4& viewProjection, const QuadRange& range, bool depthTest) const {
    if (range.count == 0) {
        return;
    }
    _quadProgram.Use();
    SetMatrix(_quadViewProjection, viewProjection);
    _atlas->Bind(kAtlasUnit);
    gl::Enable(GL_BLEND);
    gl::DepthMask(GL_FALSE);
    gl::Disable(GL_CULL_FACE);
    if (depthTest) {
        gl::Enable(GL_DEPTH_TEST);
    } else {
        gl::Disable(GL_DEPTH_TEST);
    }
    _quads->Draw(range);
    gl::Enable(GL_CULL_FACE);
    gl::Enable(GL_DEPTH_TEST);
}

// Succeeds once a frame has been drawn with keepLastFrame set; until then it returns false and
// leaves both outputs alone.
bool GlRenderer::ReadLastFrame(std::vector<std::uint8_t>& rgba, glm::ivec2& size) const {
    if (!_hasFrame) {
        return false;
    }
    _target->ReadPixels(rgba);
    size = _target->Size();
    return true;
}

}  // namespace engine
