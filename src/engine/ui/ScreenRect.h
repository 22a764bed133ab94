#pragma once

#include <glm/glm.hpp>

#include "engine/math/Rect.h"

namespace engine {

class RectTransform;

// Where a UI element shows on the screen, in pixels from the bottom-left: for tools that press at
// an element (automation's taps and drags) and for tests.
struct ScreenRect {
    // The screen bounds of the element's rectangle, and the point its centre shows at.
    Rect rect;
    glm::vec2 center{0.0f};
    // Active in the hierarchy, on an active canvas that is drawn (a screen canvas, or a world canvas
    // with a camera), in front of that camera, and not faded out by its canvas groups.
    bool visible = false;

    static ScreenRect Of(const RectTransform& element);
};

}  // namespace engine
