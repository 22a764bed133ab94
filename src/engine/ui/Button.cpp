/*
 * Turns pointer events into a pressed state, a click event and a tint. OnPointer updates _pressed
 * and ends in ApplyTint, which derives the colour afresh from the current state, so it can be
 * called at any moment.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

void Button::DeclareFields(FieldList<Button>& fields) {
    fields.Add("interactable", &Button::interactable);
    fields.Add("transition", &Button::transition);
    fields.Add("targetGraphic", &Button::targetGraphic);
    fields.Add("normalColor", &Button::normalColor);
    fields.Add("pressedColor", &Button::pressedColor);
    fields.Add("disabledColor", &Button::disabledColor);
}

bool Button::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::On(GetNode()).interactable;
}

bool Button::HandlesPointer(PointerEventKind kind) const {
    // Down and up too, so that a press on the button is the button's and not its parent's.
    return kind == PointerEventKind::Down || kind == PointerEventKind::Up || kind == PointerEventKind::Click;
}

void Button::OnPointer(const PointerEventData& event) {
    switch (event.kind) {
        case PointerEventKind::Down:
            // A press that starts while the button is not interactable does not count as pressed,
            // even if the button becomes interactable before the release.
            _pressed = IsInteractable();
            break;
        case PointerEventKind::Up:
            _pressed = false;
            break;
        case PointerEventKind::Click:
            // Asked again here, since the state may have changed between press and click.
            if (IsInteractable()) {
                onClick.Raise();
            }
            break;
        case PointerEventKind::Enter:
        case PointerEventKind::Exit:
            break;
    }
    ApplyTint();
}

void Button::OnDisable() {
    // Otherwise a button disabled during a press could come back still looking pressed.
    _pressed = false;
    ApplyTint();
}

void Button::ApplyTint() {
    Image* image = targetGraphic.Get();
    if (image == nullptr || transition != ButtonTransition::ColorTint) {
        return;
    }
    // Not interactable wins over pressed.
    image->tint = !IsInteractable() ? disabledColor : _pressed ? pressedColor : normalColor;
}

}  // namespace engine
