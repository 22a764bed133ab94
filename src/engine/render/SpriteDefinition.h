#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string>

#include "engine/content/Color.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldList.h"

namespace engine {

// A Triangle points right: its base is the image's left edge, its tip the middle of the right edge.
enum class SpriteShape { Rectangle, RoundedRectangle, Circle, Triangle };

inline constexpr std::array<EnumName<SpriteShape>, 4> kSpriteShapeNames{{
    {SpriteShape::Rectangle, "Rectangle"},
    {SpriteShape::RoundedRectangle, "RoundedRectangle"},
    {SpriteShape::Circle, "Circle"},
    {SpriteShape::Triangle, "Triangle"},
}};

constexpr EnumNameTable<SpriteShape> EnumNames(SpriteShape) {
    return {"SpriteShape", kSpriteShapeNames};
}

// A generated image, the file content/sprites/<name>.json: a shape filled with a colour (darkening
// toward the bottom by `shade`), an optional border, an optional picture (a PNG file of the content
// folder) fitted inside it, and an optional label centred on it. docs/architecture.md documents the
// format.
struct SpriteDefinition {
    static constexpr int kMaxSize = 1024;

    glm::vec2 size{64.0f, 64.0f};  // pixels
    SpriteShape shape = SpriteShape::Rectangle;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float cornerRadius = 8.0f;  // pixels, for RoundedRectangle
    float borderWidth = 0.0f;   // pixels, inside the shape's edge
    // Pixels: when above 0 the fill is clear this far inside the edge and grows to full at the edge
    // (a glow round the rim, such as a screen-edge flash).
    float fade = 0.0f;
    Color borderColor{0.0f, 0.0f, 0.0f, 1.0f};
    std::string label;
    Color labelColor{0.0f, 0.0f, 0.0f, 1.0f};
    float labelSize = 0.0f;  // em size in pixels; 0: half the image's height
    float shade = 0.0f;      // 0 to 1: how much darker the fill is at the bottom than at the top
    std::string image;       // content path of a PNG drawn over the shape; empty for none
    float imageInset = 0.0f;  // pixels between the image's box and the picture

    static void DeclareFields(FieldList<SpriteDefinition>& fields);
    void Validate(const JsonReader& source) const;

    glm::ivec2 PixelSize() const;
};

}  // namespace engine
