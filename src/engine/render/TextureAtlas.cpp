/*
 * Packs small images into one square RGBA buffer and reports where each landed as texture
 * coordinates. Add reserves a padded cell from the rectangle packer, and Write copies the pixels
 * and widens a band of changed rows. TakeDirtyRows hands that band over and resets it.
 */
#include "engine/render/TextureAtlas.h"

#include <stb_rect_pack.h>
#include <algorithm>

namespace engine {

TextureAtlas::TextureAtlas(int size)
    : _size(size),
      _pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 0),
      _packer(std::make_unique<stbrp_context>()),
      _nodes(static_cast<std::size_t>(size)) {
    // The packer keeps a pointer into _nodes, so that vector must not be resized afterwards. One
    // node per column lets it place rectangles without rounding their widths.
    stbrp_init_target(_packer.get(), size, size, _nodes.data(), static_cast<int>(_nodes.size()));
}

// Defined here, where stbrp_context is a complete type, as unique_ptr needs to delete it.
TextureAtlas::~TextureAtlas() = default;

std::optional<AtlasRegion> TextureAtlas::Add(int width, int height, const std::uint8_t* rgba) {
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    stbrp_rect rect{};
    rect.w = width + 2 * kPadding;
    rect.h = height + 2 * kPadding;
    if (stbrp_pack_rects(_packer.get(), &rect, 1) == 0 || !rect.was_packed) {
        return std::nullopt;
    }
    // A 16x16 image takes a 20x20 cell. With the cell at (0, 0) the image starts at (2, 2), and
    // its v is 18/size at the bottom and 2/size at the top.
    const int x = rect.x + kPadding;
    const int y = rect.y + kPadding;
    Write(x, y, width, height, rgba);
    const float texel = 1.0f / static_cast<float>(_size);
    AtlasRegion region;
    // Rows are top-down, so the image's bottom row has the larger v.
    region.uvBottomLeft = {static_cast<float>(x) * texel, static_cast<float>(y + height) * texel};
    region.uvTopRight = {static_cast<float>(x + width) * texel, static_cast<float>(y) * texel};
    region.pixelSize = {static_cast<float>(width), static_cast<float>(height)};
    return region;
}

void TextureAtlas::Write(int x, int y, int width, int height, const std::uint8_t* rgba) {
    for (int row = -kPadding; row < height + kPadding; ++row) {
        // Clamping repeats the edge: for height 16, rows -2 and -1 read row 0, and rows 16 and 17
        // read row 15.
        const int sourceRow = std::clamp(row, 0, height - 1);
        for (int column = -kPadding; column < width + kPadding; ++column) {
            const int sourceColumn = std::clamp(column, 0, width - 1);
            const std::uint8_t* source =
                rgba + (static_cast<std::size_t>(sourceRow) * width + sourceColumn) * 4;
            std::uint8_t* target =
                _pixels.data() +
                (static_cast<std::size_t>(y + row) * _size + static_cast<std::size_t>(x + column)) * 4;
            std::copy(source, source + 4, target);
        }
    }
    MarkDirty(y - kPadding, height + 2 * kPadding);
}

void TextureAtlas::MarkDirty(int firstRow, int rowCount) {
    if (_dirtyEnd <= _dirtyFirst) {
        _dirtyFirst = firstRow;
        _dirtyEnd = firstRow + rowCount;
        return;
    }
    // One band covers both writes: rows 0-20 and 100-120 become 0-120, untouched rows included.
    _dirtyFirst = std::min(_dirtyFirst, firstRow);
    _dirtyEnd = std::max(_dirtyEnd, firstRow + rowCount);
}

bool TextureAtlas::TakeDirtyRows(int& firstRow, int& rowCount) {
    if (_dirtyEnd <= _dirtyFirst) {
        return false;
    }
    firstRow = _dirtyFirst;
    rowCount = _dirtyEnd - _dirtyFirst;
    _dirtyFirst = _dirtyEnd = 0;
    return true;
}

}  // namespace engine
