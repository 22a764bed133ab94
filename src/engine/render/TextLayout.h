#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/DrawResources.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/TextAnchor.h"

namespace engine {

// Lays a text out in a rectangle and writes a quad per visible character. Lines break at '\n'
// only; text is UTF-8.
class TextLayout {
public:
    struct Style {
        float fontSize = 36.0f;
        TextAnchor alignment = TextAnchor::MiddleCenter;
        float lineSpacing = 1.0f;
        std::uint32_t color = 0xFFFFFFFFu;
    };

    // Corners are in the rectangle's space, taken to the world by `localToWorld`.
    static void Write(std::string_view text, const Rect& rect, const Style& style,
                      const glm::mat4& localToWorld, DrawResources& resources,
                      std::vector<QuadVertex>& quads);

    // The width of each line's advance, in the style's units, and the line count.
    static float LineWidth(std::string_view line, float scale, DrawResources& resources);
    static int LineCount(std::string_view text);

    // The next character of UTF-8 text from `index`, which moves past it; malformed bytes read as
    // U+FFFD one byte at a time.
    static char32_t NextCharacter(std::string_view text, std::size_t& index);
};

}  // namespace engine
