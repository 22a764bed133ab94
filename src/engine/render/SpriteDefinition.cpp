/*
 * Binds a sprite's content fields, checks their values and turns its size into whole pixels.
 * Validate reports problems against the JSON field at fault but changes nothing, so PixelSize
 * clamps for itself and gives a usable size even for values that were reported.
 */
#include "engine/render/SpriteDefinition.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/content/ContentPath.h"

namespace engine {

void SpriteDefinition::DeclareFields(FieldList<SpriteDefinition>& fields) {
    fields.Add("size", &SpriteDefinition::size).Required();
    fields.Add("shape", &SpriteDefinition::shape);
    fields.Add("color", &SpriteDefinition::color);
    fields.Add("cornerRadius", &SpriteDefinition::cornerRadius);
    fields.Add("borderWidth", &SpriteDefinition::borderWidth);
    fields.Add("borderColor", &SpriteDefinition::borderColor);
    fields.Add("fade", &SpriteDefinition::fade);
    fields.Add("label", &SpriteDefinition::label);
    fields.Add("labelColor", &SpriteDefinition::labelColor);
    fields.Add("labelSize", &SpriteDefinition::labelSize);
    fields.Add("shade", &SpriteDefinition::shade);
    fields.Add("image", &SpriteDefinition::image);
    fields.Add("imageInset", &SpriteDefinition::imageInset);
}

// The checks are independent, so one pass reports every bad field instead of stopping at the
// first.
void SpriteDefinition::Validate(const JsonReader& source) const {
    const auto outside = [](float value) {
        // Negating the in-range test makes NaN count as outside, since comparisons with NaN are
        // false.
        return !(value >= 1.0f && value <= static_cast<float>(kMaxSize));
    };
    if (outside(size.x) || outside(size.y)) {
        source.Field("size").Error(fmt::format("each side must be 1 to {} pixels", kMaxSize));
    }
    if (cornerRadius < 0.0f) {
        source.Field("cornerRadius").Error("must not be negative");
    }
    if (borderWidth < 0.0f) {
        source.Field("borderWidth").Error("must not be negative");
    }
    if (fade < 0.0f) {
        source.Field("fade").Error("must not be negative");
    }
    if (labelSize < 0.0f) {
        source.Field("labelSize").Error("must not be negative");
    }
    if (!(shade >= 0.0f && shade <= 1.0f)) {
        source.Field("shade").Error("must be 0 to 1");
    }
    if (imageInset < 0.0f) {
        source.Field("imageInset").Error("must not be negative");
    }
    // An empty path is accepted and means no image was named.
    if (!image.empty() && (!ContentPath::IsValid(image) || !image.ends_with(".png"))) {
        source.Field("image").Error("must be the content path of a .png file");
    }
}

glm::ivec2 SpriteDefinition::PixelSize() const {
    const auto side = [](float value) {
        // Clamping comes before rounding, so lround never sees a huge value; fmax returns the
        // other operand for NaN, which yields 1. A side of 0.2 becomes 1, and 2.5 becomes 3
        // because lround rounds halves away from zero.
        return static_cast<int>(std::lround(std::fmin(std::fmax(value, 1.0f), static_cast<float>(kMaxSize))));
    };
    return {side(size.x), side(size.y)};
}

}  // namespace engine
