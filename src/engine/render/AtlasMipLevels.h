#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// The smaller mip levels of a square RGBA8 image (the texture atlas), each texel the rounded mean
// of the 2x2 texels above it. They are averaged on the CPU and only where rows changed: the
// driver's own mipmap generation stalled start-up on its first call and redid the whole chain for
// every glyph added later.
class AtlasMipLevels {
public:
    struct Band {
        int firstRow = 0;
        int rowCount = 0;
    };

    // Levels 1 to `levels` below a base image of baseSize x baseSize, black until updated.
    AtlasMipLevels(int baseSize, int levels);

    // Averages again what lies below the base rows [firstRow, firstRow + rowCount); `base` is the
    // whole base image, rows top-down.
    void Update(const std::uint8_t* base, int firstRow, int rowCount);

    int LevelCount() const { return static_cast<int>(_levels.size()); }
    // Level 1 is the first below the base.
    int LevelSize(int level) const;
    const std::uint8_t* LevelPixels(int level) const;
    // The rows of `level` that the last Update wrote.
    Band ChangedRows(int level) const;

private:
    struct Level {
        int size = 0;
        std::vector<std::uint8_t> pixels;
        Band changed;
    };

    static void Average(const std::uint8_t* source, int sourceSize, Level& target);

    int _baseSize;
    std::vector<Level> _levels;
};

}  // namespace engine
