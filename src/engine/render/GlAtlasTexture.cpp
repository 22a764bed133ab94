#include "engine/render/GlAtlasTexture.h"

#include "engine/render/GlFunctions.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

namespace {

// Text is drawn far smaller than its glyphs are baked; a few mip levels keep it from sparkling,
// and more would blur across the padding between regions.
constexpr int kMipLevels = 3;

}  // namespace

GlAtlasTexture::GlAtlasTexture(TextureAtlas& atlas) : _mips(atlas.Size(), kMipLevels) {
    gl::GenTextures(1, &_texture);
    gl::BindTexture(GL_TEXTURE_2D, _texture);
    // The level range before the first upload: the storage set aside is then for these levels only,
    // not for a full chain down to 1x1.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kMipLevels);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas.Size(), atlas.Size(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   atlas.Pixels().data());
    // Outside the rows written so far the atlas is blank, as the smaller levels start out.
    int firstRow = 0;
    int rowCount = 0;
    if (atlas.TakeDirtyRows(firstRow, rowCount)) {
        _mips.Update(atlas.Pixels().data(), firstRow, rowCount);
    }
    for (int level = 1; level <= _mips.LevelCount(); ++level) {
        gl::TexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, _mips.LevelSize(level), _mips.LevelSize(level), 0,
                       GL_RGBA, GL_UNSIGNED_BYTE, _mips.LevelPixels(level));
    }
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
    const std::size_t offset =
        static_cast<std::size_t>(firstRow) * static_cast<std::size_t>(atlas.Size()) * 4;
    gl::TexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, atlas.Size(), rowCount, GL_RGBA, GL_UNSIGNED_BYTE,
                      atlas.Pixels().data() + offset);
    _mips.Update(atlas.Pixels().data(), firstRow, rowCount);
    UploadMipRows();
}

void GlAtlasTexture::UploadMipRows() const {
    for (int level = 1; level <= _mips.LevelCount(); ++level) {
        const AtlasMipLevels::Band rows = _mips.ChangedRows(level);
        const int size = _mips.LevelSize(level);
        const std::size_t offset =
            static_cast<std::size_t>(rows.firstRow) * static_cast<std::size_t>(size) * 4;
        gl::TexSubImage2D(GL_TEXTURE_2D, level, 0, rows.firstRow, size, rows.rowCount, GL_RGBA,
                          GL_UNSIGNED_BYTE, _mips.LevelPixels(level) + offset);
    }
}

void GlAtlasTexture::Bind(GLenum unit) const {
    gl::ActiveTexture(unit);
    gl::BindTexture(GL_TEXTURE_2D, _texture);
}

}  // namespace engine
