#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/PngReader.h"
#include "engine/render/SpriteDefinition.h"

namespace engine {

class Font;

// Draws a sprite definition into an RGBA8 image (rows top-down, straight alpha), with smooth edges:
// each pixel's coverage follows from its distance to the shape's outline.
class SpriteRasterizer {
public:
    // Without a font the label is left out; without a picture, the image the definition names.
    static std::vector<std::uint8_t> Rasterize(const SpriteDefinition& sprite, const Font* font,
                                               const PngImage* picture = nullptr);

    // Distance from a point (pixels, from the image's centre) to the outline; negative inside.
    static float SignedDistance(const SpriteDefinition& sprite, const glm::vec2& point);

private:
    static void DrawPicture(const SpriteDefinition& sprite, const PngImage& picture,
                            std::vector<std::uint8_t>& pixels);
    static void DrawLabel(const SpriteDefinition& sprite, const Font& font,
                          std::vector<std::uint8_t>& pixels);
};

}  // namespace engine
