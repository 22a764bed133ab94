/*
 * Turns SDL events into the engine's input events and tracks quit and pause. Poll drains the SDL
 * queue, then reports a changed drawable size, then lets the script backend, if there is one, add
 * its own input. With a script present, the real pointer and keyboard are ignored, while quit,
 * window and resize handling go on. Pointer positions are converted from SDL's top-left origin to
 * drawable pixels from the bottom-left.
 */
#include "engine/window/SdlInputBackend.h"

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/window/SdlWindow.h"

namespace engine {

namespace {

// Relies on the Key enumerators of a range being consecutive and in the same order as SDL's
// keycodes; reordering Key would silently remap keys.
Key Offset(Key first, std::int32_t by) {
    return static_cast<Key>(static_cast<int>(first) + by);
}

}  // namespace

SdlInputBackend::SdlInputBackend(SdlWindow& window, InputBackend* script)
    : _window(window), _script(script) {}

std::optional<Key> SdlInputBackend::KeyFromKeycode(std::int32_t keycode) {
    if (keycode >= SDLK_a && keycode <= SDLK_z) {
        return Offset(Key::A, keycode - SDLK_a);
    }
    if (keycode >= SDLK_0 && keycode <= SDLK_9) {
        return Offset(Key::Alpha0, keycode - SDLK_0);
    }
    // Keypad digits share the keys of the top row: keypad 3 is 2 past keypad 1, so it gives the
    // key 2 past Alpha1. SDL places keypad 0 after keypad 9, so it cannot join this range and has
    // its own case below.
    if (keycode >= SDLK_KP_1 && keycode <= SDLK_KP_9) {
        return Offset(Key::Alpha1, keycode - SDLK_KP_1);
    }
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12) {
        return Offset(Key::F1, keycode - SDLK_F1);
    }
    switch (keycode) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_KP_0:
            return Key::Alpha0;
        default:
            return std::nullopt;
    }
}

void SdlInputBackend::Poll(Input& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Handle(event, input);
    }
    // Runs after the queue is empty, so a burst of window resizes yields one event with the final
    // size.
    FollowScreenSize(input);
    if (_script != nullptr) {
        _script->Poll(input);
    }
}

void SdlInputBackend::FollowScreenSize(Input& input) {
    const glm::ivec2 size = _window.DrawableSize();
    // An empty size, as a minimised window may report, is ignored and the last real size is kept.
    // The first valid size differs from the stored one and so is reported too.
    if (size.x > 0 && size.y > 0 && size != _drawableSize) {
        _drawableSize = size;
        InputEvent resize;
        resize.type = InputEvent::Type::ScreenResize;
        resize.screenSize = size;
        input.Apply(resize);
    }
}

void SdlInputBackend::Handle(const SDL_Event& event, Input& input) {
    const glm::vec2 drawable(_window.DrawableSize());
    const glm::vec2 window(_window.WindowSize());
    // Mouse events come in window units, which are coarser than pixels on a high-DPI display. A
    // window of 800 by 600 with a drawable of 1600 by 1200 gives a scale of 2; an empty window
    // falls back to 1 to avoid dividing by zero.
    const glm::vec2 scale = window.x > 0 && window.y > 0 ? drawable / window : glm::vec2(1.0f);
    auto pointer = [&](InputEvent::Type type, glm::vec2 position) {
        if (_script == nullptr) {
            InputEvent change;
            change.type = type;
            change.position = position;
            input.Apply(change);
        }
    };
    // With that window, a mouse at (100, 50) becomes (200, 1200 - 100) = (200, 1100).
    auto fromMouse = [&](int x, int y) { return glm::vec2(x * scale.x, drawable.y - y * scale.y); };
    // SDL gives finger positions as shares of the window, so they need no scale: (0.25, 0.25) on
    // the same drawable becomes (400, 900).
    auto fromFinger = [&](float x, float y) { return glm::vec2(x * drawable.x, (1.0f - y) * drawable.y); };

    switch (event.type) {
        case SDL_QUIT:
            _quitRequested = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event);
            break;
        // Touches also arrive as synthetic mouse events; the finger events alone count for them.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                pointer(InputEvent::Type::PointerDown, fromMouse(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                pointer(InputEvent::Type::PointerUp, fromMouse(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                pointer(InputEvent::Type::PointerMove, fromMouse(event.motion.x, event.motion.y));
            }
            break;
        case SDL_FINGERDOWN:
            // One finger at a time acts as the pointer. Others that land meanwhile are ignored,
            // and they do not take over when the first lifts; a new touch is needed.
            if (!_primaryFinger) {
                _primaryFinger = event.tfinger.fingerId;
                pointer(InputEvent::Type::PointerDown, fromFinger(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION:
            // An empty optional equals no finger id, so motion without a tracked finger is
            // dropped.
            if (_primaryFinger == event.tfinger.fingerId) {
                pointer(InputEvent::Type::PointerMove, fromFinger(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_FINGERUP:
            if (_primaryFinger == event.tfinger.fingerId) {
                // The finger is tracked and released even while a script mutes the pointer, so the
                // state stays in step with the real touches.
                _primaryFinger.reset();
                pointer(InputEvent::Type::PointerUp, fromFinger(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Holding a key makes the system repeat it; dropping the repeats leaves one KeyDown
            // for each press.
            if (_script == nullptr && event.key.repeat == 0) {
                if (const std::optional<Key> key = KeyFromKeycode(event.key.keysym.sym)) {
                    InputEvent change;
                    change.type =
                        event.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
                    change.key = *key;
                    input.Apply(change);
                }
            }
            break;
        default:
            break;
    }
}

void SdlInputBackend::HandleWindowEvent(const SDL_Event& event) {
    // Keeps events of another SDL window in the process from pausing or closing this one.
    if (event.window.windowID != _window.Id()) {
        return;
    }
    switch (event.window.event) {
        // Minimising usually brings both of these events, and restoring brings the opposite pair;
        // SetPaused absorbs the second of each.
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            _quitRequested = true;
            break;
        default:
            break;
    }
}

void SdlInputBackend::SetPaused(bool paused) {
    // The listener hears changes only, not repeats of the current state.
    if (paused == _paused) {
        return;
    }
    // Stored before the call, so a listener that leads back here with the same value returns at
    // once.
    _paused = paused;
    if (_pauseListener) {
        _pauseListener(paused);
    }
}

}  // namespace engine
