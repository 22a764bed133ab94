#pragma once

#include "engine/content/Color.h"
#include "engine/content/FieldList.h"
#include "engine/content/SpriteRef.h"
#include "engine/scene/Component.h"

namespace engine {

// Fills its node's rectangle with a sprite tinted by a colour; without a sprite, with the colour.
class Image : public Component {
public:
    SpriteRef sprite;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    // Keeps the sprite's proportions inside the rectangle instead of stretching it.
    bool preserveAspect = false;
    // Takes the pointer: a picture that swallows presses. Without a sprite and with a clear colour
    // it draws nothing and only blocks (a full-screen touch blocker).
    bool raycastTarget = true;
    // Multiplies the colour when drawn; set by a button's tint, never authored.
    Color tint{1.0f, 1.0f, 1.0f, 1.0f};

    static void DeclareFields(FieldList<Image>& fields) {
        fields.Add("sprite", &Image::sprite);
        fields.Add("color", &Image::color);
        fields.Add("preserveAspect", &Image::preserveAspect);
        fields.Add("raycastTarget", &Image::raycastTarget);
    }
};

}  // namespace engine
