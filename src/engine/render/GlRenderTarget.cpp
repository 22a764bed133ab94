/*
 * Owns a framebuffer with a colour and a depth renderbuffer, which can be drawn into, copied to
 * the window or read back to memory. The constructor just generates names; Prepare gives them
 * storage and attaches them, so it must come before the other calls. The copy and the readback
 * both use the size last given to Prepare.
 */
#include "engine/render/GlRenderTarget.h"

#include <algorithm>

#include "engine/render/GlFunctions.h"

namespace engine {

GlRenderTarget::GlRenderTarget() {
    gl::GenFramebuffers(1, &_framebuffer);
    gl::GenRenderbuffers(1, &_color);
    gl::GenRenderbuffers(1, &_depth);
}

GlRenderTarget::~GlRenderTarget() {
    gl::DeleteFramebuffers(1, &_framebuffer);
    gl::DeleteRenderbuffers(1, &_color);
    gl::DeleteRenderbuffers(1, &_depth);
}

bool GlRenderTarget::Prepare(const glm::ivec2& size) {
    if (size == _size) {
        return true;
    }
    _size = size;
    gl::BindRenderbuffer(GL_RENDERBUFFER, _color);
    gl::RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    gl::BindRenderbuffer(GL_RENDERBUFFER, _depth);
    gl::RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    // Stays bound on return, so a caller drawing elsewhere must bind its own framebuffer.
    gl::BindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    return gl::CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void GlRenderTarget::Bind() const {
    gl::BindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

void GlRenderTarget::BlitToWindow() const {
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Source and destination rectangles are equal, so nothing is scaled. The scissor test also
    // clips a blit and must be off for a full copy.
    gl::BlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderTarget::ReadPixels(std::vector<std::uint8_t>& rgba) const {
    const std::size_t row = static_cast<std::size_t>(_size.x) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(_size.y));
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    // Leaves no padding between rows, as the row size above assumes.
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    rgba.resize(bottomUp.size());
    for (int y = 0; y < _size.y; ++y) {
        // GL returns the bottom row first: with a height of 3, output row 0 comes from row 2.
        const std::uint8_t* source = bottomUp.data() + static_cast<std::size_t>(_size.y - 1 - y) * row;
        std::copy(source, source + row, rgba.data() + static_cast<std::size_t>(y) * row);
    }
    for (std::size_t i = 3; i < rgba.size(); i += 4) {
        rgba[i] = 255;
    }
}

}  // namespace engine
