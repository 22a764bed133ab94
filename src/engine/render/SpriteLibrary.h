#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/content/ContentReport.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/SpriteRef.h"
#include "engine/render/DrawResources.h"
#include "engine/render/PngReader.h"
#include "engine/render/SpriteDefinition.h"

namespace engine {

class Font;
class TextureAtlas;

// The sprites of the content folder: definitions read from sprites/<name>.json, each drawn into the
// texture atlas the first time something shows it. A sprite that is unknown, broken or does not
// fit in the atlas shows as a magenta square, so it is noticed, not hidden.
class SpriteLibrary {
public:
    static constexpr std::string_view kFolder = "sprites";

    SpriteLibrary(ContentRoot content, TextureAtlas& atlas, const Font* font);

    // Reads every definition now, so that content problems surface at start-up.
    void LoadDefinitions(ContentReport& report);
    static std::optional<SpriteDefinition> ReadDefinition(const ContentRoot& content,
                                                          std::string_view spritePath, ContentReport& report);

    // The picture a definition names, read and decoded; problems go to `report` at the definition's
    // `image` field.
    static std::optional<PngImage> ReadPicture(const ContentRoot& content, std::string_view spritePath,
                                               const SpriteDefinition& definition, ContentReport& report);

    AtlasRegion Find(const SpriteRef& sprite);
    const AtlasRegion& Placeholder() const { return _placeholder; }

private:
    const SpriteDefinition* Definition(const std::string& spritePath);

    ContentRoot _content;
    TextureAtlas& _atlas;
    const Font* _font;
    std::unordered_map<std::string, std::optional<SpriteDefinition>> _definitions;
    std::unordered_map<std::string, AtlasRegion> _regions;
    AtlasRegion _placeholder;
};

}  // namespace engine
