#pragma once

#include <GL/glcorearb.h>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

// The off-screen picture every frame is drawn into before it is copied to the window. It still
// holds the last frame after the window's buffers have been swapped, which is what a screenshot
// taken when the program stops reads.
class GlRenderTarget {
public:
    GlRenderTarget();
    ~GlRenderTarget();
    GlRenderTarget(const GlRenderTarget&) = delete;
    GlRenderTarget& operator=(const GlRenderTarget&) = delete;

    // Resizes when the size changed; false when the driver refuses the combination.
    bool Prepare(const glm::ivec2& size);
    void Bind() const;
    void BlitToWindow() const;
    // RGBA8, rows top-down, opaque.
    void ReadPixels(std::vector<std::uint8_t>& rgba) const;
    const glm::ivec2& Size() const { return _size; }

private:
    GLuint _framebuffer = 0;
    GLuint _color = 0;
    GLuint _depth = 0;
    glm::ivec2 _size{0};
};

}  // namespace engine
