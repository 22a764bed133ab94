/*
 * Packs a colour and an extra alpha into the 32 bits of a QuadVertex and appends quads as four
 * consecutive vertices, the grouping QuadCount relies on when it divides by four.
 */
#include "engine/render/QuadWriter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Clamping first keeps a value above 1 from spilling into the next channel's bits. 0.5 gives
// lround(127.5) = 128.
std::uint32_t Channel(float value, int shift) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    return static_cast<std::uint32_t>(std::lround(clamped * 255.0f)) << shift;
}

}  // namespace

std::uint32_t QuadWriter::PackColor(const Color& color, float alpha) {
    return Channel(color.R, 0) | Channel(color.G, 8) | Channel(color.B, 16) | Channel(color.A * alpha, 24);
}

void QuadWriter::Add(std::vector<QuadVertex>& quads, const std::array<glm::vec3, 4>& corners,
                     const AtlasRegion& region, std::uint32_t color) {
    const glm::vec2 bl = region.uvBottomLeft;
    const glm::vec2 tr = region.uvTopRight;
    quads.push_back({corners[0], bl, color});
    quads.push_back({corners[1], {bl.x, tr.y}, color});
    quads.push_back({corners[2], tr, color});
    quads.push_back({corners[3], {tr.x, bl.y}, color});
}

}  // namespace engine
