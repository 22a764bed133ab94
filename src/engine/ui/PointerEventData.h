#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Handle.h"

namespace engine {

class Node;

enum class PointerEventKind { Down, Up, Enter, Exit, Click };

// What a pointer handler is told. Positions are screen pixels from the bottom-left.
struct PointerEventData {
    PointerEventKind kind = PointerEventKind::Down;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    // The raycast target under the pointer now (null over nothing) and the one the press hit.
    Handle<Node> hit;
    Handle<Node> pressHit;
};

}  // namespace engine
