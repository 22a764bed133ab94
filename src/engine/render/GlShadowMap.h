#pragma once

#include <GL/glcorearb.h>

namespace engine {

// The sun's depth picture, sampled with hardware comparison so each lookup filters four texels.
class GlShadowMap {
public:
    explicit GlShadowMap(int size);
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // Binds the map for drawing into, clears it and sets the viewport.
    void BeginDrawing() const;
    void BindTexture(GLenum unit) const;
    int Size() const { return _size; }

private:
    int _size;
    GLuint _framebuffer = 0;
    GLuint _texture = 0;
};

}  // namespace engine
