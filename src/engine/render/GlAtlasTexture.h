#pragma once

#include <GL/glcorearb.h>

#include "engine/render/AtlasMipLevels.h"

namespace engine {

class TextureAtlas;

// The texture atlas on the GPU, brought up to date with the rows that changed since the last frame,
// its mip levels with it.
class GlAtlasTexture {
public:
    // Takes the atlas's changed rows: they are on the GPU from the start.
    explicit GlAtlasTexture(TextureAtlas& atlas);
    ~GlAtlasTexture();
    GlAtlasTexture(const GlAtlasTexture&) = delete;
    GlAtlasTexture& operator=(const GlAtlasTexture&) = delete;

    void Update(TextureAtlas& atlas);
    void Bind(GLenum unit) const;

private:
    void UploadMipRows() const;

    GLuint _texture = 0;
    AtlasMipLevels _mips;
};

}  // namespace engine
