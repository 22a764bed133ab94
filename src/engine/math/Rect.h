#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned rectangle: a corner (the minimum) and a size. Screen rectangles are in pixels with
// the origin at the bottom-left; UI rectangles are in canvas units in their node's local space.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // The point at normalised coordinates (0, 0 the minimum corner; 1, 1 the maximum).
    glm::vec2 PointAt(const glm::vec2& normalized) const { return Min() + Size() * normalized; }
    bool Contains(const glm::vec2& point) const {
        return point.x >= x && point.y >= y && point.x <= x + width && point.y <= y + height;
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
