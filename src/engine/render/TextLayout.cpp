/*
 * Turns UTF-8 text into glyph quads. Write places the block of lines inside the rectangle, then
 * measures each line to align it and walks it again to emit its quads. Measuring and writing share
 * NextCharacter, so they see the same characters even in malformed text. Lines break only at
 * newline characters, and text larger than the rectangle runs past it.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/QuadWriter.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

std::string_view LineAt(std::string_view text, std::size_t& start) {
    // Without another newline, find returns npos and min turns it into the text's size. The start
    // then becomes size + 1, which ends the loop in Write.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    return line;
}

}  // namespace

// The index must be below the text's size. At least one byte is consumed per call, so callers'
// loops end on malformed input too.
char32_t TextLayout::NextCharacter(std::string_view text, std::size_t& index) {
    const auto lead = static_cast<unsigned char>(text[index++]);
    if (lead < 0x80) {
        return lead;
    }
    int extra = 0;
    char32_t value = 0;
    // The lead byte's high bits tell how many continuation bytes follow, each adding six bits. C3
    // A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        value = lead & 0x07;
    } else {
        return kReplacement;
    }
    // On a cut-off or broken sequence the index stays just after the lead byte, so a valid
    // character that follows is still decoded.
    if (index + static_cast<std::size_t>(extra) > text.size()) {
        return kReplacement;
    }
    for (int i = 0; i < extra; ++i) {
        const auto next = static_cast<unsigned char>(text[index + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            return kReplacement;
        }
        value = (value << 6) | (next & 0x3F);
    }
    index += static_cast<std::size_t>(extra);
    return value;
}

int TextLayout::LineCount(std::string_view text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

float TextLayout::LineWidth(std::string_view line, float scale, DrawResources& resources) {
    float width = 0.0f;
    for (std::size_t i = 0; i < line.size();) {
        width += resources.GlyphFor(NextCharacter(line, i)).advance * scale;
    }
    return width;
}

void TextLayout::Write(std::string_view text, const Rect& rect, const Style& style,
                       const glm::mat4& localToWorld, DrawResources& resources,
                       std::vector<QuadVertex>& quads) {
    if (text.empty() || style.fontSize <= 0.0f) {
        return;
    }
    const FontMetrics& metrics = resources.Metrics();
    const float scale = style.fontSize / metrics.emPixels;
    const float lineHeight = (metrics.ascent - metrics.descent + metrics.lineGap) * scale * style.lineSpacing;
    const float blockHeight = static_cast<float>(LineCount(text)) * lineHeight;
    const float horizontal = HorizontalShare(style.alignment);
    const float vertical = VerticalShare(style.alignment);
    // The share splits the spare height: 1 puts the block at the top, 0 at the bottom. With y 0,
    // height 100, a block of 40 and a share of 0.5, the top is 100 - 60 * 0.5 = 70.
    const float blockTop = rect.y + rect.height - (rect.height - blockHeight) * (1.0f - vertical);

    auto world = [&](float x, float y) { return glm::vec3(localToWorld * glm::vec4(x, y, 0.0f, 1.0f)); };
    std::size_t start = 0;
    // Equality is included so that a trailing newline yields a last empty line, as LineCount
    // counts it: "a\n" has two.
    for (int lineIndex = 0; start <= text.size(); ++lineIndex) {
        const std::string_view line = LineAt(text, start);
        const float baseline = blockTop - metrics.ascent * scale - static_cast<float>(lineIndex) * lineHeight;
        float pen = rect.x + (rect.width - LineWidth(line, scale, resources)) * horizontal;
        for (std::size_t i = 0; i < line.size();) {
            const Glyph& glyph = resources.GlyphFor(NextCharacter(line, i));
            // An invisible glyph, such as a space may be, writes no quad but still moves the pen,
            // as LineWidth assumed.
            if (glyph.visible) {
                const glm::vec2 min = glm::vec2(pen, baseline) + glyph.boxMin * scale;
                const glm::vec2 max = glm::vec2(pen, baseline) + glyph.boxMax * scale;
                QuadWriter::Add(
                    quads,
                    {world(min.x, min.y), world(min.x, max.y), world(max.x, max.y), world(max.x, min.y)},
                    glyph.region, style.color);
            }
            pen += glyph.advance * scale;
        }
    }
}

}  // namespace engine
