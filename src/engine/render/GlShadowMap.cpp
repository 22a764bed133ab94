/*
 * Owns a square depth texture and the framebuffer that draws into it. A frame calls BeginDrawing,
 * draws the casters, binds another framebuffer, then calls BindTexture for the passes that sample
 * the map. A current context is needed from construction to destruction.
 */
#include "engine/render/GlShadowMap.h"

#include "engine/render/GlFunctions.h"

namespace engine {

GlShadowMap::GlShadowMap(int size) : _size(size) {
    gl::GenTextures(1, &_texture);
    gl::BindTexture(GL_TEXTURE_2D, _texture);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                   nullptr);
    // The default minifying filter expects mipmaps, which this texture lacks.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A lookup returns the comparison's result, not the depth: 1 where the reference is no farther
    // than the stored depth.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    gl::GenFramebuffers(1, &_framebuffer);
    gl::BindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture, 0);
    // Without a colour attachment, the framebuffer is complete only when no colour buffer is
    // selected.
    gl::DrawBuffer(GL_NONE);
    gl::ReadBuffer(GL_NONE);
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

GlShadowMap::~GlShadowMap() {
    gl::DeleteFramebuffers(1, &_framebuffer);
    gl::DeleteTextures(1, &_texture);
}

void GlShadowMap::BeginDrawing() const {
    gl::BindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    gl::Viewport(0, 0, _size, _size);
    // The scissor test and depth mask also limit clearing, so both are set before it.
    gl::Disable(GL_SCISSOR_TEST);
    gl::DepthMask(GL_TRUE);
    gl::Clear(GL_DEPTH_BUFFER_BIT);
}

void GlShadowMap::BindTexture(GLenum unit) const {
    gl::ActiveTexture(unit);
    gl::BindTexture(GL_TEXTURE_2D, _texture);
}

}  // namespace engine
