/*
 * Turns particle systems and line renderers into textured quads appended to a vertex list owned by
 * the caller. Neither writer keeps state: each reads its effect, works out corners in world space
 * and leaves earlier entries of the list alone. Both pass their corners in one order, bottom-left,
 * top-left, top-right, bottom-right as seen along the quad, so their output can share a list.
 */
#include "engine/render/EffectBatcher.h"

#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Vectors.h"
#include "engine/render/QuadWriter.h"

namespace engine {

void EffectBatcher::WriteParticles(const ParticleSystem& system, const glm::vec3& right, const glm::vec3& up,
                                   const AtlasRegion& region, std::vector<QuadVertex>& quads) {
    for (const ParticleSystem::Particle& particle : system.Particles()) {
        const std::uint32_t color = QuadWriter::PackColor(system.ColorOf(particle));
        // Alpha is the top byte of the packed colour. Testing it after packing also drops
        // particles whose alpha is too small to survive the conversion to a byte.
        if ((color >> 24) == 0) {
            continue;
        }
        const float half = system.SizeOf(particle) * 0.5f;
        const glm::vec3 center = system.WorldPositionOf(particle);
        const glm::vec3 r = right * half;
        const glm::vec3 u = up * half;
        QuadWriter::Add(quads, {center - r - u, center - r + u, center + r + u, center + r - u}, region,
                        color);
    }
}

void EffectBatcher::WriteLine(const LineRenderer& line, const glm::vec3& eye, const AtlasRegion& region,
                              std::vector<QuadVertex>& quads) {
    const std::size_t count = line.PositionCount();
    if (count < 2) {
        return;
    }
    // The count check above keeps this from being zero, since `at` divides by it. With 5 points it
    // is 4, so point 1 gets t = 0.25 and point 4 gets exactly the end width and colour.
    const float last = static_cast<float>(count - 1);
    auto at = [&](std::size_t index, float& width, std::uint32_t& color) {
        const float t = static_cast<float>(index) / last;
        width = line.startWidth + (line.endWidth - line.startWidth) * t;
        const glm::vec4 mixed = glm::mix(line.startColor.ToVec4(), line.endColor.ToVec4(), t);
        color = QuadWriter::PackColor({mixed.x, mixed.y, mixed.z, mixed.w});
        return line.WorldPosition(index);
    };
    for (std::size_t i = 0; i + 1 < count; ++i) {
        float widthA = 0.0f;
        float widthB = 0.0f;
        std::uint32_t colorA = 0;
        std::uint32_t colorB = 0;
        const glm::vec3 a = at(i, widthA, colorA);
        const glm::vec3 b = at(i + 1, widthB, colorB);
        // One end may have no width: a segment tapering to a point is still drawn, and only one
        // that is empty at both ends is skipped.
        if (widthA <= 0.0f && widthB <= 0.0f) {
            continue;
        }
        const glm::vec3 along = b - a;
        // The cross product is perpendicular to both the segment and the view ray to its midpoint,
        // which turns the quad's flat face to the eye. It vanishes when the eye lies on the
        // segment's axis or the segment has no length; normalizing it then would divide by zero.
        glm::vec3 side = glm::cross(along, eye - (a + b) * 0.5f);
        if (glm::dot(side, side) < 1e-12f) {
            if (glm::dot(along, along) < 1e-12f) {
                continue;
            }
            side = Vectors::AnyPerpendicular(along);
        }
        side = glm::normalize(side);
        // A negative width counts as zero, so the two edges cannot swap sides at that end.
        const glm::vec3 sideA = side * (std::max(widthA, 0.0f) * 0.5f);
        const glm::vec3 sideB = side * (std::max(widthB, 0.0f) * 0.5f);
        const glm::vec2 bl = region.uvBottomLeft;
        const glm::vec2 tr = region.uvTopRight;
        quads.push_back({a - sideA, bl, colorA});
        quads.push_back({a + sideA, {bl.x, tr.y}, colorA});
        quads.push_back({b + sideB, tr, colorB});
        quads.push_back({b - sideB, {tr.x, bl.y}, colorB});
    }
}

}  // namespace engine
