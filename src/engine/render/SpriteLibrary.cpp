/*
 * Resolves sprite paths to atlas regions, drawing a sprite when its path is first asked for. Find
 * checks _regions, then takes the definition from _definitions or from disk, decodes its picture,
 * rasterizes the result and packs it into the shared atlas. LoadDefinitions fills _definitions
 * ahead of that and is the step that passes problems on to the caller's report; the later lookups
 * write to throwaway reports. Both maps remember failures as well as successes, so a bad path
 * costs one attempt.
 */
#include "engine/render/SpriteLibrary.h"

#include <vector>

#include <fmt/format.h>

#include "engine/content/JsonReader.h"
#include "engine/render/SpriteRasterizer.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

namespace {

// Cells are 4 pixels wide: pixel 4 gives (1 + 0) % 2 = 1, dark, while pixel 36, at column 4 of row
// 4, gives (1 + 1) % 2 = 0, bright.
AtlasRegion MakePlaceholder(TextureAtlas& atlas) {
    constexpr int kSide = 8;
    std::vector<std::uint8_t> pixels(kSide * kSide * 4);
    for (int i = 0; i < kSide * kSide; ++i) {
        const bool dark = ((i % kSide) / 4 + (i / kSide) / 4) % 2 == 1;
        pixels[i * 4 + 0] = dark ? 128 : 255;
        pixels[i * 4 + 1] = 0;
        pixels[i * 4 + 2] = dark ? 128 : 255;
        pixels[i * 4 + 3] = 255;
    }
    return atlas.Add(kSide, kSide, pixels.data()).value_or(AtlasRegion{});
}

}  // namespace

// The atlas is held by reference and the font by pointer, so both must outlive the library. A null
// font is allowed and leaves labels undrawn.
SpriteLibrary::SpriteLibrary(ContentRoot content, TextureAtlas& atlas, const Font* font)
    : _content(std::move(content)), _atlas(atlas), _font(font), _placeholder(MakePlaceholder(atlas)) {}

std::optional<SpriteDefinition> SpriteLibrary::ReadDefinition(const ContentRoot& content,
                                                              std::string_view spritePath,
                                                              ContentReport& report) {
    const std::string file = std::string(spritePath) + ".json";
    std::optional<nlohmann::json> json = content.ReadJson(file, report);
    if (!json) {
        return std::nullopt;
    }
    // The report may already hold errors from other files, so only a rise in the count condemns
    // this one: 3 before and 3 after is accepted, 3 before and 4 after is not.
    const int errorsBefore = report.ErrorCount();
    ReadContext context{report, file};
    SpriteDefinition definition;
    ContentValue<SpriteDefinition>::Read(JsonReader(*json, context), definition);
    if (report.ErrorCount() > errorsBefore) {
        return std::nullopt;
    }
    return definition;
}

std::optional<PngImage> SpriteLibrary::ReadPicture(const ContentRoot& content, std::string_view spritePath,
                                                   const SpriteDefinition& definition, ContentReport& report) {
    const std::string file = std::string(spritePath) + ".json";
    if (!content.Exists(definition.image)) {
        report.Error(file, "image", fmt::format("no picture \"{}\"", definition.image));
        return std::nullopt;
    }
    std::optional<std::string> bytes = content.ReadText(definition.image, report);
    if (!bytes) {
        return std::nullopt;
    }
    PngImage picture = PngReader::Decode(*bytes);
    if (!picture.Ok()) {
        report.Error(file, "image", fmt::format("\"{}\" is {}", definition.image, picture.error));
        return std::nullopt;
    }
    return picture;
}

void SpriteLibrary::LoadDefinitions(ContentReport& report) {
    for (const std::string& file : _content.ListFiles(kFolder, ".json")) {
        // Drops the 5 characters of ".json", which ReadDefinition appends again.
        const std::string spritePath = file.substr(0, file.size() - 5);
        std::optional<SpriteDefinition> definition = ReadDefinition(_content, spritePath, report);
        // The decoded picture is discarded here, as only its success matters; Find decodes it
        // again when drawing. A failure clears the whole definition, so the sprite becomes the
        // placeholder.
        if (definition && !definition->image.empty() && !ReadPicture(_content, spritePath, *definition, report)) {
            definition.reset();
        }
        // An empty entry is stored too, which stops Definition from reading the broken file again.
        _definitions[spritePath] = std::move(definition);
    }
}

const SpriteDefinition* SpriteLibrary::Definition(const std::string& spritePath) {
    auto found = _definitions.find(spritePath);
    if (found == _definitions.end()) {
        // Content added after start-up, or a library used without LoadDefinitions.
        ContentReport ignored;
        found = _definitions.emplace(spritePath, ReadDefinition(_content, spritePath, ignored)).first;
    }
    // The pointer leads into the map's own entry. Later insertions do not move it, but
    // LoadDefinitions assigns to entries, so don't hold it across that call.
    return found->second ? &*found->second : nullptr;
}

AtlasRegion SpriteLibrary::Find(const SpriteRef& sprite) {
    if (auto found = _regions.find(sprite.Path); found != _regions.end()) {
        return found->second;
    }
    AtlasRegion region = _placeholder;
    if (const SpriteDefinition* definition = Definition(sprite.Path)) {
        const glm::ivec2 size = definition->PixelSize();
        std::optional<PngImage> picture;
        if (!definition->image.empty()) {
            ContentReport ignored;  // LoadDefinitions reported it
            picture = ReadPicture(_content, sprite.Path, *definition, ignored);
        }
        const std::vector<std::uint8_t> pixels =
            SpriteRasterizer::Rasterize(*definition, _font, picture ? &*picture : nullptr);
        // The size must be the one Rasterize used for its buffer; both come from PixelSize.
        region = _atlas.Add(size.x, size.y, pixels.data()).value_or(_placeholder);
    }
    // The placeholder is cached as well, so a sprite that failed once keeps it for the library's
    // lifetime.
    _regions.emplace(sprite.Path, region);
    return region;
}

}  // namespace engine
