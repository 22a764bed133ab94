#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/content/Color.h"
#include "engine/render/DrawResources.h"
#include "engine/render/RenderFrame.h"

namespace engine {

// Appends quads to a frame's quad list: four corners, bottom-left, top-left, top-right,
// bottom-right, with the region's texture coordinates on them.
class QuadWriter {
public:
    static std::uint32_t PackColor(const Color& color, float alpha = 1.0f);
    static void Add(std::vector<QuadVertex>& quads, const std::array<glm::vec3, 4>& corners,
                    const AtlasRegion& region, std::uint32_t color);
    static std::uint32_t QuadCount(const std::vector<QuadVertex>& quads) {
        return static_cast<std::uint32_t>(quads.size() / 4);
    }
};

}  // namespace engine
