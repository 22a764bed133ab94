/*
 * Paints a sprite on the CPU in layers: the shape with its shade, fade and border, then the
 * picture, then the label. Rasterize writes each pixel of the shape directly from SignedDistance,
 * while DrawPicture and DrawLabel mix into that buffer through Blend. All stages take their
 * dimensions from PixelSize, which keeps their row offsets in step with the buffer.
 */
#include "engine/render/SpriteRasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"

namespace engine {

namespace {

std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Source-over for straight (not premultiplied) alpha.
void Blend(std::uint8_t* pixel, const Color& color, float coverage) {
    // Half-covered opaque white over an empty pixel gives alpha 0.5 and colour 0.5 / 0.5 = 1,
    // stored as 255 with alpha 128. Dividing by the combined alpha is what keeps the colour
    // straight.
    const float sourceAlpha = color.A * coverage;
    const float targetAlpha = static_cast<float>(pixel[3]) / 255.0f;
    const float alpha = sourceAlpha + targetAlpha * (1.0f - sourceAlpha);
    // Both sides are fully transparent: returning avoids a division by zero and leaves the pixel's
    // colour as it was.
    if (alpha <= 0.0f) {
        return;
    }
    const float source[3] = {color.R, color.G, color.B};
    for (int channel = 0; channel < 3; ++channel) {
        const float target = static_cast<float>(pixel[channel]) / 255.0f;
        pixel[channel] =
            Byte((source[channel] * sourceAlpha + target * targetAlpha * (1.0f - sourceAlpha)) / alpha);
    }
    pixel[3] = Byte(alpha);
}

}  // namespace

float SpriteRasterizer::SignedDistance(const SpriteDefinition& sprite, const glm::vec2& point) {
    const glm::vec2 half = glm::vec2(sprite.PixelSize()) * 0.5f;
    const glm::vec2 p = glm::abs(point);
    switch (sprite.shape) {
        case SpriteShape::Circle:
            // The shorter side sets the radius, so a 64 x 32 image holds a centred circle of
            // radius 16.
            return glm::length(point) - std::min(half.x, half.y);
        case SpriteShape::RoundedRectangle: {
            // A radius above half the shorter side would make the corners overlap; 64 x 20 with
            // radius 50 uses 10, which gives round ends.
            const float radius = std::clamp(sprite.cornerRadius, 0.0f, std::min(half.x, half.y));
            // Measures from the centre of the corner's arc. For 64 x 64 and radius 8, the edge
            // point (32, 0) gives q = (8, -24) and 8 + 0 - 8 = 0, while the image's centre gives q
            // = (-24, -24) and 0 - 24 - 8 = -32.
            const glm::vec2 q = p - half + radius;
            return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
        }
        case SpriteShape::Triangle: {
            // The larger of the distances past the base and past either slanted side (symmetric in y).
            const glm::vec2 normal = glm::normalize(glm::vec2(half.y, 2.0f * half.x));
            // The slanted side runs from the tip (half.x, 0) to the corner (-half.x, half.y), and
            // both ends yield 0. Using p.y folds the lower side onto the upper one.
            const float side = glm::dot(glm::vec2(point.x - half.x, p.y), normal);
            return std::max(-half.x - point.x, side);
        }
        case SpriteShape::Rectangle:
            break;
    }
    // Rectangle: the nearer edge decides, so in a 64 x 64 image the point (30, 0) gives max(-2,
    // -32) = -2.
    return std::max(p.x - half.x, p.y - half.y);
}

std::vector<std::uint8_t> SpriteRasterizer::Rasterize(const SpriteDefinition& sprite, const Font* font,
                                                      const PngImage* picture) {
    const glm::ivec2 size = sprite.PixelSize();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
    const glm::vec2 center = glm::vec2(size) * 0.5f;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Samples at pixel centres, which keeps the shape symmetric: in a 64-pixel row the
            // first is -31.5 and the last 31.5.
            const glm::vec2 point = glm::vec2(x + 0.5f, y + 0.5f) - center;
            const float distance = SignedDistance(sprite, point);
            // A one-pixel ramp across the outline: full from half a pixel inside, 0.5 on the line,
            // none from half a pixel outside.
            const float coverage = std::clamp(0.5f - distance, 0.0f, 1.0f);
            glm::vec4 color = sprite.color.ToVec4();
            const float darkening = sprite.shade * (static_cast<float>(y) + 0.5f) / static_cast<float>(size.y);
            color = glm::vec4(glm::vec3(color) * (1.0f - darkening), color.w);
            if (sprite.fade > 0.0f) {
                // Squared, so the glow thins out softly toward the middle.
                const float rim = std::clamp(1.0f + distance / sprite.fade, 0.0f, 1.0f);
                // With a fade of 20, a pixel 10 inside the edge has rim 0.5 and keeps a quarter of
                // its alpha; from 20 inwards it is clear.
                color.w *= rim * rim;
            }
            if (sprite.borderWidth > 0.0f) {
                // The same ramp, shifted inward by the border's width. With a width of 4, distance
                // -2 gives 0 (border), -4 gives 0.5 and -5 gives 1 (fill). Mixing after shade and
                // fade leaves the border's own colour and alpha untouched by them.
                const float inner = std::clamp(0.5f - (distance + sprite.borderWidth), 0.0f, 1.0f);
                color = glm::mix(sprite.borderColor.ToVec4(), color, inner);
            }
            std::uint8_t* pixel = pixels.data() + (static_cast<std::size_t>(y) * size.x + x) * 4;
            // Pixels outside keep the shape's colour at alpha 0, so filtering never darkens edges.
            pixel[0] = Byte(color.x);
            pixel[1] = Byte(color.y);
            pixel[2] = Byte(color.z);
            pixel[3] = Byte(color.w * coverage);
        }
    }
    // The picture goes first so that the label lies on top. Neither is clipped to the shape's
    // outline, only to the image.
    if (picture != nullptr && picture->Ok()) {
        DrawPicture(sprite, *picture, pixels);
    }
    if (font != nullptr && !sprite.label.empty()) {
        DrawLabel(sprite, *font, pixels);
    }
    return pixels;
}

// Fitted into the box inside the inset, its proportions kept, centred; sampled bilinearly.
void SpriteRasterizer::DrawPicture(const SpriteDefinition& sprite, const PngImage& picture,
                                   std::vector<std::uint8_t>& pixels) {
    const glm::ivec2 size = sprite.PixelSize();
    // An inset of half the image or more would leave an empty or negative box, so at least one
    // pixel remains.
    const glm::vec2 box = glm::max(glm::vec2(size) - 2.0f * sprite.imageInset, glm::vec2(1.0f));
    const glm::vec2 source(picture.size);
    // The tighter axis wins: a 128 x 32 picture in a 64 x 64 box gets min(0.5, 2) = 0.5 and shows
    // as 64 x 16, starting 24 pixels down.
    const float scale = std::min(box.x / source.x, box.y / source.y);
    const glm::vec2 shown = source * scale;
    const glm::vec2 origin = (glm::vec2(size) - shown) * 0.5f;
    const auto texel = [&](int x, int y) {
        // Filtering reaches one texel past the picture at its borders; clamping repeats the edge
        // texel there and keeps the read in bounds.
        x = std::clamp(x, 0, picture.size.x - 1);
        y = std::clamp(y, 0, picture.size.y - 1);
        const std::uint8_t* p = picture.rgba.data() + (static_cast<std::size_t>(y) * picture.size.x + x) * 4;
        const float alpha = static_cast<float>(p[3]) / 255.0f;
        // Premultiplied while filtering, so see-through texels lend no colour.
        return glm::vec4(glm::vec3(p[0], p[1], p[2]) / 255.0f * alpha, alpha);
    };
    const int left = std::max(0, static_cast<int>(std::floor(origin.x)));
    const int top = std::max(0, static_cast<int>(std::floor(origin.y)));
    const int right = std::min(size.x, static_cast<int>(std::ceil(origin.x + shown.x)));
    const int bottom = std::min(size.y, static_cast<int>(std::ceil(origin.y + shown.y)));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // Maps the pixel's centre back into the picture; the final 0.5 is there because texel
            // n has its centre at n + 0.5. At scale 0.5 with origin 0, pixel 0 lands on 0.5, an
            // even mix of texels 0 and 1.
            const glm::vec2 at = (glm::vec2(x + 0.5f, y + 0.5f) - origin) / scale - 0.5f;
            // Floor, not a plain cast: at scale 2 the first pixel lands on -0.25, which must give
            // base -1 and weight 0.75, not base 0 and a negative weight.
            const glm::ivec2 base(static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y)));
            const glm::vec2 f = at - glm::vec2(base);
            const glm::vec4 sample =
                glm::mix(glm::mix(texel(base.x, base.y), texel(base.x + 1, base.y), f.x),
                         glm::mix(texel(base.x, base.y + 1), texel(base.x + 1, base.y + 1), f.x), f.y);
            if (sample.w <= 0.0f) {
                continue;
            }
            // Blend expects straight colour, so the premultiplied sample is divided by its alpha,
            // which then goes in as the coverage. The check above rules out dividing by zero.
            const Color straight{sample.x / sample.w, sample.y / sample.w, sample.z / sample.w, 1.0f};
            Blend(pixels.data() + (static_cast<std::size_t>(y) * size.x + x) * 4, straight, sample.w);
        }
    }
}

// Walks the label twice, first summing advances to centre it, then drawing. Both passes must
// decode alike and use the same em, or the text would sit off centre. NextCharacter moves the
// index, so the loops have no increment of their own.
void SpriteRasterizer::DrawLabel(const SpriteDefinition& sprite, const Font& font,
                                 std::vector<std::uint8_t>& pixels) {
    const glm::ivec2 size = sprite.PixelSize();
    const float em = sprite.labelSize > 0.0f ? sprite.labelSize : static_cast<float>(size.y) * 0.5f;
    float width = 0.0f;
    for (std::size_t i = 0; i < sprite.label.size();) {
        width += font.Advance(TextLayout::NextCharacter(sprite.label, i), em);
    }
    // Rows run downward here: the text's box spans baseline - ascent to baseline - descent.
    const float baseline = static_cast<float>(size.y) * 0.5f + (font.Ascent(em) + font.Descent(em)) * 0.5f;
    // Negative when the label is wider than the image: a width of 80 in 64 pixels starts at -8,
    // losing the same amount at each end.
    float pen = (static_cast<float>(size.x) - width) * 0.5f;
    std::vector<std::uint8_t> coverage;
    for (std::size_t i = 0; i < sprite.label.size();) {
        int glyphWidth = 0;
        int glyphHeight = 0;
        glm::ivec2 offset(0);
        const float advance = font.RenderGlyph(TextLayout::NextCharacter(sprite.label, i), em, coverage,
                                               glyphWidth, glyphHeight, offset);
        // Only the drawing position is rounded; the pen keeps its fraction so errors don't build
        // up. Advances of 7.4 from 0 place glyphs at 0, 7 and 15.
        const int left = static_cast<int>(std::lround(pen)) + offset.x;
        const int top = static_cast<int>(std::lround(baseline)) + offset.y;
        for (int y = 0; y < glyphHeight; ++y) {
            for (int x = 0; x < glyphWidth; ++x) {
                const int px = left + x;
                const int py = top + y;
                // Clipped pixel by pixel, so a glyph that crosses the border still shows its inner
                // part and nothing is written outside the buffer.
                if (px < 0 || py < 0 || px >= size.x || py >= size.y) {
                    continue;
                }
                const float cover =
                    static_cast<float>(coverage[static_cast<std::size_t>(y) * glyphWidth + x]) / 255.0f;
                Blend(pixels.data() + (static_cast<std::size_t>(py) * size.x + px) * 4, sprite.labelColor,
                      cover);
            }
        }
        pen += advance;
    }
}

}  // namespace engine
