/*
 * Loads a TrueType file through stb_truetype and serves its glyphs in two ways. Drawn text uses
 * glyphs baked once into the shared atlas: Init fills the ASCII table, and GlyphFor bakes other
 * characters on demand and caches them. RenderGlyph and Advance instead work straight from the
 * font data at the requested size and leave the atlas alone. All paths resolve characters through
 * GlyphIndex, so they agree on the substitute for a missing one.
 */
#include "engine/render/Font.h"

#include <stb_truetype.h>
#include <fstream>
#include <iterator>

#include "engine/render/TextureAtlas.h"

namespace engine {

std::unique_ptr<Font> Font::Load(const std::filesystem::path& path, TextureAtlas& atlas, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the font " + path.string();
        return nullptr;
    }
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The constructor is private, which rules out std::make_unique. Parsing is left to Init
    // because a constructor could not return failure to the caller.
    std::unique_ptr<Font> font(new Font(std::move(data), atlas));
    if (!font->Init()) {
        error = path.string() + " is not a TrueType font";
        return nullptr;
    }
    return font;
}

Font::Font(std::vector<unsigned char> data, TextureAtlas& atlas)
    : _data(std::move(data)), _info(std::make_unique<stbtt_fontinfo>()), _atlas(atlas) {}

// Defined here because deleting the stbtt_fontinfo needs its full type, which the header only
// declares.
Font::~Font() = default;

bool Font::Init() {
    // stb_truetype is given no buffer length, so empty data has to be rejected before it reads the
    // header. It also keeps pointing into `_data` afterwards, so that buffer must stay unchanged
    // for as long as `_info` is used.
    if (_data.empty() ||
        stbtt_InitFont(_info.get(), _data.data(), stbtt_GetFontOffsetForIndex(_data.data(), 0)) == 0) {
        return false;
    }
    // Converts font units to pixels. For a font with 2048 units per em the scale is 48 / 2048,
    // about 0.0234, so an ascent of 1900 units becomes about 44.5 pixels.
    _bakeScale = stbtt_ScaleForMappingEmToPixels(_info.get(), kBakeEmPixels);
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(_info.get(), &ascent, &descent, &lineGap);
    _metrics.emPixels = kBakeEmPixels;
    _metrics.ascent = static_cast<float>(ascent) * _bakeScale;
    _metrics.descent = static_cast<float>(descent) * _bakeScale;
    _metrics.lineGap = static_cast<float>(lineGap) * _bakeScale;
    // Baked up front so that drawing ordinary text never packs the atlas mid-game.
    for (char32_t c = 32; c < 127; ++c) {
        _ascii[c] = Bake(c);
    }
    return true;
}

// stb returns index 0 for a character the font lacks. If '?' is absent too, the result stays 0,
// the font's own missing-glyph shape.
int Font::GlyphIndex(char32_t character) const {
    const int index = stbtt_FindGlyphIndex(_info.get(), static_cast<int>(character));
    return index != 0 ? index : stbtt_FindGlyphIndex(_info.get(), '?');
}

// Control characters below 32 share the space glyph. Other characters outside the ASCII table are
// baked on first use, which may add to the atlas. The returned reference survives later calls,
// because an unordered_map does not move its elements when it grows.
const Glyph& Font::GlyphFor(char32_t character) {
    if (character >= 32 && character < 127) {
        return _ascii[character];
    }
    if (character < 32) {
        return _ascii[' '];
    }
    auto found = _others.find(character);
    if (found != _others.end()) {
        return found->second;
    }
    return _others.emplace(character, Bake(character)).first->second;
}

Glyph Font::Bake(char32_t character) {
    Glyph glyph;
    const int index = GlyphIndex(character);
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(_info.get(), index, &advance, &bearing);
    glyph.advance = static_cast<float>(advance) * _bakeScale;
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    stbtt_GetGlyphBitmapBox(_info.get(), index, _bakeScale, _bakeScale, &x0, &y0, &x1, &y1);
    const int width = x1 - x0;
    const int height = y1 - y0;
    // A blank glyph such as the space has an empty box. It keeps its advance, so the pen still
    // moves, but takes no atlas room.
    if (width <= 0 || height <= 0) {
        return glyph;
    }
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    stbtt_MakeGlyphBitmap(_info.get(), coverage.data(), width, height, width, _bakeScale, _bakeScale, index);
    std::vector<std::uint8_t> rgba(coverage.size() * 4);
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        // White with the coverage in alpha leaves the text colour to whoever draws the quad.
        rgba[i * 4 + 0] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
        rgba[i * 4 + 3] = coverage[i];
    }
    // When the atlas returns no region the glyph keeps only its advance. The callers store that
    // result too, so the character is not tried again.
    const std::optional<AtlasRegion> region = _atlas.Add(width, height, rgba.data());
    if (!region) {
        return glyph;
    }
    glyph.region = *region;
    // stb measures y downward from the baseline.
    glyph.boxMin = {static_cast<float>(x0), static_cast<float>(-y1)};
    // Negating and swapping the rows gives a y-up box: y0 = -35 and y1 = 10 become boxMin.y = -10
    // and boxMax.y = 35.
    glyph.boxMax = {static_cast<float>(x1), static_cast<float>(-y0)};
    glyph.visible = true;
    return glyph;
}

float Font::Advance(char32_t character, float emPixels) const {
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(_info.get(), GlyphIndex(character), &advance, &bearing);
    return static_cast<float>(advance) * stbtt_ScaleForMappingEmToPixels(_info.get(), emPixels);
}

// Rasterizes afresh on each call at the given size instead of scaling the baked glyph.
float Font::RenderGlyph(char32_t character, float emPixels, std::vector<std::uint8_t>& coverage, int& width,
                        int& height, glm::ivec2& offset) const {
    const int index = GlyphIndex(character);
    const float scale = stbtt_ScaleForMappingEmToPixels(_info.get(), emPixels);
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    stbtt_GetGlyphBitmapBox(_info.get(), index, scale, scale, &x0, &y0, &x1, &y1);
    width = std::max(x1 - x0, 0);
    height = std::max(y1 - y0, 0);
    offset = {x0, y0};
    // The caller's buffer may be reused between glyphs: assign resizes and clears it, and a blank
    // glyph leaves it empty.
    coverage.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    if (width > 0 && height > 0) {
        stbtt_MakeGlyphBitmap(_info.get(), coverage.data(), width, height, width, scale, scale, index);
    }
    return Advance(character, emPixels);
}

}  // namespace engine
