/*
 * Keeps one mipmapped RGBA8 texture in step with a CPU-side atlas. The constructor uploads the
 * whole image and fixes the sampling state; later updates send just the changed rows into the same
 * texture. Both upload paths bind on whichever texture unit is active, so a draw has to call Bind
 * with its own unit first.
 */
#include "engine/render/GlAtlasTexture.h"

#include "engine/render/GlFunctions.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

namespace {

// Text is drawn far smaller than its glyphs are baked; a few mip levels keep it from sparkling,
// and more would blur across the padding between regions.
constexpr int kMipLevels = 3;

}  // namespace

GlAtlasTexture::GlAtlasTexture(const TextureAtlas& atlas) {
    gl::GenTextures(1, &_texture);
    gl::BindTexture(GL_TEXTURE_2D, _texture);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas.Size(), atlas.Size(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   atlas.Pixels().data());
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kMipLevels);
    // Runs after the level cap is set, so the chain stops at level 3: a 1024-pixel atlas goes down
    // to 128.
    gl::GenerateMipmap(GL_TEXTURE_2D);
}

GlAtlasTexture::~GlAtlasTexture() {
    gl::DeleteTextures(1, &_texture);
}

void GlAtlasTexture::Update(TextureAtlas& atlas) {
    int firstRow = 0;
    int rowCount = 0;
    if (!atlas.TakeDirtyRows(firstRow, rowCount)) {
        return;
    }
    gl::BindTexture(GL_TEXTURE_2D, _texture);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Four bytes per pixel: with a 1024-pixel atlas, row 10 starts at 10 * 1024 * 4 = 40960.
    const std::size_t offset =
        static_cast<std::size_t>(firstRow) * static_cast<std::size_t>(atlas.Size()) * 4;
    gl::TexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, atlas.Size(), rowCount, GL_RGBA, GL_UNSIGNED_BYTE,
                      atlas.Pixels().data() + offset);
    gl::GenerateMipmap(GL_TEXTURE_2D);
}

void GlAtlasTexture::Bind(GLenum unit) const {
    gl::ActiveTexture(unit);
    gl::BindTexture(GL_TEXTURE_2D, _texture);
}

}  // namespace engine
