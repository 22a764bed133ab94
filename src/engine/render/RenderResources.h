#pragma once

#include <memory>
#include <string>

#include "engine/content/ContentReport.h"
#include "engine/content/ContentRoot.h"
#include "engine/render/DrawResources.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

// The texture atlas with what lives in it: the white texel, the particle dot, the font's glyphs
// and the content's sprites.
class RenderResources final : public DrawResources {
public:
    // Null with `error` when the font cannot be found or read; sprite problems go into `report`.
    static std::unique_ptr<RenderResources> Create(const ContentRoot& content, ContentReport& report,
                                                   std::string& error);

    AtlasRegion Sprite(const SpriteRef& sprite) override;
    AtlasRegion White() override { return _white; }
    AtlasRegion ParticleDot() override { return _particleDot; }
    const Glyph& GlyphFor(char32_t character) override { return _font->GlyphFor(character); }
    const FontMetrics& Metrics() const override { return _font->Metrics(); }

    TextureAtlas& Atlas() { return *_atlas; }

private:
    RenderResources() = default;
    void AddBuiltIns();

    std::unique_ptr<TextureAtlas> _atlas;
    std::unique_ptr<Font> _font;
    std::unique_ptr<SpriteLibrary> _sprites;
    AtlasRegion _white;
    AtlasRegion _particleDot;
};

}  // namespace engine
