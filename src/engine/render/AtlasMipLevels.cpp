/*
 * Builds a chain of halved images in which each level is averaged from the one before it, the
 * first from the caller's base image. The constructor allocates every level once; Update then
 * carries a band of changed rows down the chain, recording in each level the rows it rewrote so
 * that ChangedRows can report them.
 */
#include "engine/render/AtlasMipLevels.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int kChannels = 4;

std::size_t TexelOffset(int size, int column, int row) {
    return (static_cast<std::size_t>(row) * static_cast<std::size_t>(size) +
            static_cast<std::size_t>(column)) *
           kChannels;
}

}  // namespace

AtlasMipLevels::AtlasMipLevels(int baseSize, int levels) : _baseSize(baseSize) {
    for (int level = 1; level <= levels; ++level) {
        Level made;
        // Sizes stop at 1 instead of reaching 0: a base of 8 with five levels gives 4, 2, 1, 1, 1.
        made.size = std::max(1, baseSize >> level);
        made.pixels.assign(
            static_cast<std::size_t>(made.size) * static_cast<std::size_t>(made.size) * kChannels, 0);
        _levels.push_back(std::move(made));
    }
}

// Levels count from 1 but are stored from 0, and the index is not checked: level must lie in 1 to
// LevelCount().
int AtlasMipLevels::LevelSize(int level) const {
    return _levels[static_cast<std::size_t>(level - 1)].size;
}

const std::uint8_t* AtlasMipLevels::LevelPixels(int level) const {
    return _levels[static_cast<std::size_t>(level - 1)].pixels.data();
}

AtlasMipLevels::Band AtlasMipLevels::ChangedRows(int level) const {
    return _levels[static_cast<std::size_t>(level - 1)].changed;
}

void AtlasMipLevels::Update(const std::uint8_t* base, int firstRow, int rowCount) {
    const std::uint8_t* source = base;
    int sourceSize = _baseSize;
    int first = firstRow;
    int end = firstRow + rowCount;
    for (Level& level : _levels) {
        // A target row covers two source rows, so a band with an odd edge widens by one row.
        first = first / 2;
        // Base rows 5 to 7 of a 16-texel image (first 5, end 8) become rows 2 to 3 of level 1,
        // then row 1 of level 2.
        end = std::min(level.size, (end + 1) / 2);
        level.changed = {first, std::max(0, end - first)};
        Average(source, sourceSize, level);
        // The next level reads what was just written, so levels must be updated from largest to
        // smallest.
        source = level.pixels.data();
        sourceSize = level.size;
    }
}

void AtlasMipLevels::Average(const std::uint8_t* source, int sourceSize, Level& target) {
    const int last = sourceSize - 1;
    for (int row = target.changed.firstRow; row < target.changed.firstRow + target.changed.rowCount; ++row) {
        const int top = std::min(2 * row, last);
        // The clamp matters once the source is a single texel: all four samples are then that
        // texel and its value passes through unchanged.
        const int bottom = std::min(2 * row + 1, last);
        for (int column = 0; column < target.size; ++column) {
            const int left = std::min(2 * column, last);
            const int right = std::min(2 * column + 1, last);
            const std::uint8_t* a = source + TexelOffset(sourceSize, left, top);
            const std::uint8_t* b = source + TexelOffset(sourceSize, right, top);
            const std::uint8_t* c = source + TexelOffset(sourceSize, left, bottom);
            const std::uint8_t* d = source + TexelOffset(sourceSize, right, bottom);
            std::uint8_t* out = target.pixels.data() + TexelOffset(target.size, column, row);
            for (int channel = 0; channel < kChannels; ++channel) {
                // The sum is computed as int, so it cannot overflow a byte, and the 2 rounds to
                // nearest: 10, 10, 11, 11 gives 44 / 4 = 11, not 10.
                out[channel] =
                    static_cast<std::uint8_t>((a[channel] + b[channel] + c[channel] + d[channel] + 2) / 4);
            }
        }
    }
}

}  // namespace engine
