#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/DrawResources.h"

struct stbrp_context;
struct stbrp_node;

namespace engine {

// One RGBA image holding every small picture the UI and the effects draw (sprites, glyphs, the
// white texel, the particle dot), so that a whole canvas is one draw call. Regions are packed as
// they are added and never freed; rows are stored top-down, as images are written.
class TextureAtlas {
public:
    static constexpr int kDefaultSize = 2048;
    // Empty pixels around every region, filled with its edge, so filtering and mipmaps never pull
    // in a neighbour.
    static constexpr int kPadding = 2;

    explicit TextureAtlas(int size = kDefaultSize);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Packs a width x height image (rows top-down, RGBA8); nothing when the atlas is full.
    std::optional<AtlasRegion> Add(int width, int height, const std::uint8_t* rgba);

    int Size() const { return _size; }
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    // The band of rows written since the last call; false when nothing changed. Rows outside every
    // band taken so far are blank.
    bool TakeDirtyRows(int& firstRow, int& rowCount);

private:
    void Write(int x, int y, int width, int height, const std::uint8_t* rgba);
    void MarkDirty(int firstRow, int rowCount);

    int _size;
    std::vector<std::uint8_t> _pixels;
    std::unique_ptr<stbrp_context> _packer;
    std::vector<stbrp_node> _nodes;
    int _dirtyFirst = 0;
    int _dirtyEnd = 0;
};

}  // namespace engine
