#pragma once

#include <glm/glm.hpp>

#include "engine/content/SpriteRef.h"

namespace engine {

// A region of the texture atlas. The corners name the texture coordinates that go on the quad's
// bottom-left and top-right corners.
struct AtlasRegion {
    glm::vec2 uvBottomLeft{0.0f};
    glm::vec2 uvTopRight{0.0f};
    glm::vec2 pixelSize{1.0f};
};

// One character of the font, measured in pixels at the font's baked em size, y up from the
// baseline and x right from the pen.
struct Glyph {
    float advance = 0.0f;
    glm::vec2 boxMin{0.0f};
    glm::vec2 boxMax{0.0f};
    AtlasRegion region;
    bool visible = false;  // false for spaces
};

struct FontMetrics {
    float emPixels = 1.0f;  // the size the glyphs were baked at
    float ascent = 0.8f;    // above the baseline, pixels
    float descent = -0.2f;  // below it (negative)
    float lineGap = 0.0f;
};

// What the batchers need of the texture atlas and the font; the GL renderer provides them, tests
// a fake.
class DrawResources {
public:
    virtual ~DrawResources() = default;
    // A blank sprite reference gives the white region, so untextured quads take the tint alone.
    virtual AtlasRegion Sprite(const SpriteRef& sprite) = 0;
    virtual AtlasRegion White() = 0;
    virtual AtlasRegion ParticleDot() = 0;
    // A character the font lacks comes back as its replacement glyph.
    virtual const Glyph& GlyphFor(char32_t character) = 0;
    virtual const FontMetrics& Metrics() const = 0;
};

}  // namespace engine
