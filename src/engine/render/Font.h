#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawResources.h"

struct stbtt_fontinfo;

namespace engine {

class TextureAtlas;

// A TrueType font whose glyphs are baked into the texture atlas at one em size the first time
// they are drawn (the printable ASCII ones at once); text of any size scales those glyphs.
class Font {
public:
    static constexpr float kBakeEmPixels = 48.0f;

    // The font, or null with `error` saying why.
    static std::unique_ptr<Font> Load(const std::filesystem::path& path, TextureAtlas& atlas,
                                      std::string& error);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const FontMetrics& Metrics() const { return _metrics; }
    // Characters the font lacks come back as '?'.
    const Glyph& GlyphFor(char32_t character);

    // A glyph's coverage at any em size, for drawing text into generated images: rows top-down,
    // `offset` from the pen on the baseline to the bitmap's top-left corner (y down). Returns the
    // advance.
    float RenderGlyph(char32_t character, float emPixels, std::vector<std::uint8_t>& coverage, int& width,
                      int& height, glm::ivec2& offset) const;
    float Advance(char32_t character, float emPixels) const;
    float Ascent(float emPixels) const { return _metrics.ascent * emPixels / kBakeEmPixels; }
    float Descent(float emPixels) const { return _metrics.descent * emPixels / kBakeEmPixels; }

private:
    Font(std::vector<unsigned char> data, TextureAtlas& atlas);
    bool Init();
    Glyph Bake(char32_t character);
    int GlyphIndex(char32_t character) const;

    std::vector<unsigned char> _data;
    std::unique_ptr<stbtt_fontinfo> _info;
    TextureAtlas& _atlas;
    float _bakeScale = 1.0f;
    FontMetrics _metrics;
    std::array<Glyph, 128> _ascii{};
    std::unordered_map<char32_t, Glyph> _others;
};

}  // namespace engine
