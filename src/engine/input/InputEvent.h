#pragma once

#include <glm/glm.hpp>

#include "engine/input/Key.h"

namespace engine {

// One change of input state as a backend reports it; positions in screen pixels, origin bottom-left.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, ScreenResize };
    Type type = Type::PointerMove;
    glm::vec2 position{0.0f};
    Key key = Key::Space;
    glm::ivec2 screenSize{0};

    // A press, move or release of the primary pointer at a screen point.
    static InputEvent Pointer(Type type, glm::vec2 at) {
        InputEvent event{type};
        event.position = at;
        return event;
    }
};

}  // namespace engine
