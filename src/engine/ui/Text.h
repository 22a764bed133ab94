#pragma once

#include <string>

#include "engine/content/Color.h"
#include "engine/content/FieldList.h"
#include "engine/render/TextAnchor.h"
#include "engine/scene/Component.h"

namespace engine {

// A text in its node's rectangle, in the game's one font (DejaVu Sans). fontSize is the em size in
// canvas units; lines break at '\n' only, and a line longer than the rectangle runs over its sides.
class Text : public Component {
public:
    std::string text;
    float fontSize = 36.0f;
    Color color{0.196f, 0.196f, 0.196f, 1.0f};
    TextAnchor alignment = TextAnchor::MiddleCenter;
    float lineSpacing = 1.0f;
    bool raycastTarget = false;

    static void DeclareFields(FieldList<Text>& fields) {
        fields.Add("text", &Text::text);
        fields.Add("fontSize", &Text::fontSize);
        fields.Add("color", &Text::color);
        fields.Add("alignment", &Text::alignment);
        fields.Add("lineSpacing", &Text::lineSpacing);
        fields.Add("raycastTarget", &Text::raycastTarget);
    }
};

}  // namespace engine
