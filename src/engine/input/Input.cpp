/*
 * Turns input events into per-frame state. Held flags last until the matching release, while down
 * and up edges last until the next BeginFrame, which must run before the frame's events are
 * applied or it would wipe their edges.
 */
#include "engine/input/Input.h"

namespace engine {

void Input::BeginFrame() {
    _pointerDown = false;
    _pointerUp = false;
    for (KeyState& key : _keys) {
        key.down = false;
        key.up = false;
    }
}

void Input::Apply(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::PointerDown:
            _pointerPosition = event.position;
            if (!_pointerHeld) {
                _pointerDown = true;
                _pointerHeld = true;
            }
            break;
        case InputEvent::Type::PointerMove:
            _pointerPosition = event.position;
            break;
        case InputEvent::Type::PointerUp:
            _pointerPosition = event.position;
            // A press and release within one frame leave both edges set and held false, so a quick
            // tap still shows.
            if (_pointerHeld) {
                _pointerUp = true;
                _pointerHeld = false;
            }
            break;
        case InputEvent::Type::KeyDown: {
            KeyState& key = _keys[Index(event.key)];
            // Repeated KeyDown events for a held key make no new edge.
            if (!key.held) {
                key.down = true;
                key.held = true;
            }
            break;
        }
        case InputEvent::Type::KeyUp: {
            KeyState& key = _keys[Index(event.key)];
            if (key.held) {
                key.up = true;
                key.held = false;
            }
            break;
        }
        case InputEvent::Type::ScreenResize:
            _screenSize = event.screenSize;
            break;
    }
}

}  // namespace engine
