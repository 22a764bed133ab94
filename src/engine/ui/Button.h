#pragma once

#include <array>

#include "engine/content/Color.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldList.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/IPointerHandler.h"

namespace engine {

class Image;

enum class ButtonTransition { None, ColorTint };

inline constexpr std::array<EnumName<ButtonTransition>, 2> kButtonTransitionNames{{
    {ButtonTransition::None, "None"},
    {ButtonTransition::ColorTint, "ColorTint"},
}};

constexpr EnumNameTable<ButtonTransition> EnumNames(ButtonTransition) {
    return {"ButtonTransition", kButtonTransitionNames};
}

// Raises onClick when a press and its release land on it (or on elements below it that take no
// clicks themselves), as long as it is interactable: its own flag and every canvas group above it.
// Pictures below it take the pointer for it; the button itself needs none. With the ColorTint
// transition it tints its target graphic while pressed or not interactable.
class Button : public Component, public IPointerHandler {
public:
    bool interactable = true;
    ButtonTransition transition = ButtonTransition::ColorTint;
    Handle<Image> targetGraphic;
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    Event<> onClick;

    static void DeclareFields(FieldList<Button>& fields);

    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    bool HandlesPointer(PointerEventKind kind) const override;
    void OnPointer(const PointerEventData& event) override;

protected:
    void OnDisable() override;
    void LateUpdate() override { ApplyTint(); }

private:
    void ApplyTint();

    bool _pressed = false;
};

}  // namespace engine
