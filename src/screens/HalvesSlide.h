#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Handle.h"

namespace engine {
class CanvasGroup;
class Node;
}  // namespace engine

namespace Tarnwick {

// One play of the entry the merge screen and the result screens share: the upper and lower halves
// slide in from a fifth of the canvas height above and below where they stand when it starts, and
// fade in. The panel keeps the halves, its curves and the halves' rest positions; this keeps where
// this play started from. A half destroyed meanwhile is passed over.
class HalvesSlide {
public:
    static constexpr float kSlideShare = 0.2f;

    // Both halves go transparent and closed to presses.
    HalvesSlide(engine::Handle<engine::CanvasGroup> top, engine::Handle<engine::CanvasGroup> bottom,
                const engine::Node& panel);

    // This frame's alpha of both halves, and how far (0 to 1) each has come toward its rest position.
    void Apply(float alpha, float progress, const glm::vec3& topRest, const glm::vec3& bottomRest) const;
    void SetAlpha(float alpha) const;
    void SetInteractable(bool interactable) const;

private:
    static float CanvasHeight(const engine::Node& panel);

    engine::Handle<engine::CanvasGroup> _top;
    engine::Handle<engine::CanvasGroup> _bottom;
    glm::vec3 _topFrom{0.0f};
    glm::vec3 _bottomFrom{0.0f};
};

}  // namespace Tarnwick
