/*
 * Lists a sprite's JSON fields, reports values out of range, and converts the size to whole
 * pixels. Validate only reports and changes nothing, so PixelSize limits the size again by itself.
 */
#include "engine/render/SpriteDefinition.h"

#include <fmt/format.h>
#include <cmath>

namespace engine {

void SpriteDefinition::DeclareFields(FieldList<SpriteDefinition>& fields) {
    fields.Add("size", &SpriteDefinition::size).Required();
    fields.Add("shape", &SpriteDefinition::shape);
    fields.Add("color", &SpriteDefinition::color);
    fields.Add("cornerRadius", &SpriteDefinition::cornerRadius);
    fields.Add("borderWidth", &SpriteDefinition::borderWidth);
    fields.Add("borderColor", &SpriteDefinition::borderColor);
    fields.Add("label", &SpriteDefinition::label);
    fields.Add("labelColor", &SpriteDefinition::labelColor);
    fields.Add("labelSize", &SpriteDefinition::labelSize);
}

void SpriteDefinition::Validate(const JsonReader& source) const {
    const auto outside = [](float value) {
        // Written as a negated range test so that NaN, which fails both comparisons, counts as
        // outside.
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
    if (labelSize < 0.0f) {
        source.Field("labelSize").Error("must not be negative");
    }
}

glm::ivec2 SpriteDefinition::PixelSize() const {
    const auto side = [](float value) {
        // fmax returns its other operand for NaN, so NaN becomes 1. Limiting before rounding keeps
        // the result within 1 to kMaxSize: 0.2 gives 1, 64.5 gives 65 and 5000 gives 1024.
        return static_cast<int>(std::lround(std::fmin(std::fmax(value, 1.0f), static_cast<float>(kMaxSize))));
    };
    return {side(size.x), side(size.y)};
}

}  // namespace engine
