/*
 * Fills one texture atlas in a fixed order: the built-in white block and dot, then the font, then
 * sprites as they are asked for. The atlas has to exist first, because the font and the sprite
 * library both receive it when they are created.
 */
#include "engine/render/RenderResources.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/FontLocator.h"

namespace engine {

std::unique_ptr<RenderResources> RenderResources::Create(const ContentRoot& content, ContentReport& report,
                                                         std::string& error) {
    std::unique_ptr<RenderResources> resources(new RenderResources());
    resources->_atlas = std::make_unique<TextureAtlas>();
    resources->AddBuiltIns();
    const std::optional<std::filesystem::path> fontPath = FontLocator::FindDejaVuSans();
    if (!fontPath) {
        error = FontLocator::MissingFontMessage();
        return nullptr;
    }
    resources->_font = Font::Load(*fontPath, *resources->_atlas, error);
    if (!resources->_font) {
        return nullptr;
    }
    // The library is given the atlas and a plain pointer to the font. Members are destroyed in
    // reverse order of declaration, so it goes before both.
    resources->_sprites =
        std::make_unique<SpriteLibrary>(content, *resources->_atlas, resources->_font.get());
    resources->_sprites->LoadDefinitions(report);
    return resources;
}

void RenderResources::AddBuiltIns() {
    // Texture coordinates pinned to the white block's centre: filtering never reaches its edge.
    const std::vector<std::uint8_t> white(4 * 4 * 4, 255);
    const AtlasRegion block = _atlas->Add(4, 4, white.data()).value_or(AtlasRegion{});
    const glm::vec2 center = (block.uvBottomLeft + block.uvTopRight) * 0.5f;
    _white = {center, center, glm::vec2(1.0f)};

    constexpr int kDot = 32;
    std::vector<std::uint8_t> dot(kDot * kDot * 4, 255);
    for (int y = 0; y < kDot; ++y) {
        for (int x = 0; x < kDot; ++x) {
            // Maps pixel centres to -1..1 around the middle: x = 0 gives -0.96875 and x = 31 gives
            // 0.96875.
            const glm::vec2 offset = (glm::vec2(x, y) + 0.5f) / (kDot * 0.5f) - 1.0f;
            const float falloff = std::clamp(1.0f - glm::length(offset), 0.0f, 1.0f);
            // Only alpha varies, so filtering blends white with white. The square root widens the
            // bright core: a falloff of 0.25 becomes alpha 128 rather than 64.
            dot[(y * kDot + x) * 4 + 3] = static_cast<std::uint8_t>(std::lround(std::sqrt(falloff) * 255.0f));
        }
    }
    _particleDot = _atlas->Add(kDot, kDot, dot.data()).value_or(_white);
}

AtlasRegion RenderResources::Sprite(const SpriteRef& sprite) {
    return sprite.IsEmpty() ? _white : _sprites->Find(sprite);
}

}  // namespace engine
