#pragma once

#include "engine/render/DrawResources.h"

namespace engine::test {

// A font of 10-pixel cells (em 10, ascent 8, descent -2) and an atlas whose regions are told
// apart by their texture coordinates: the white texel at 0, the particle dot at 0.5, every sprite
// at 0.25, glyphs at their character code / 1000.
class FakeDrawResources : public DrawResources {
public:
    FakeDrawResources() {
        _metrics.emPixels = 10.0f;
        _metrics.ascent = 8.0f;
        _metrics.descent = -2.0f;
        _metrics.lineGap = 0.0f;
    }

    AtlasRegion Sprite(const SpriteRef& sprite) override {
        if (sprite.IsEmpty()) {
            return White();
        }
        return {{0.25f, 0.25f}, {0.25f, 0.25f}, spriteSize};
    }
    AtlasRegion White() override { return {}; }
    AtlasRegion ParticleDot() override { return {{0.5f, 0.5f}, {0.5f, 0.5f}, {32.0f, 32.0f}}; }
    const Glyph& GlyphFor(char32_t character) override {
        _glyph = {};
        _glyph.advance = 10.0f;
        _glyph.visible = character != U' ';
        _glyph.boxMin = {1.0f, 0.0f};
        _glyph.boxMax = {9.0f, 8.0f};
        const float code = static_cast<float>(character) / 1000.0f;
        _glyph.region = {{code, code}, {code, code}, {8.0f, 8.0f}};
        return _glyph;
    }
    const FontMetrics& Metrics() const override { return _metrics; }

    glm::vec2 spriteSize{64.0f, 32.0f};

private:
    FontMetrics _metrics;
    Glyph _glyph;
};

}  // namespace engine::test
