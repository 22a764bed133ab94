/*
 * Works out one slide-in of two canvas groups. Construction makes them transparent, locks them and
 * records their start points without moving them; the first Apply puts them there, and each Apply
 * blends from those points toward the rest positions it is given. Apply does not unlock the
 * halves: that takes a separate SetInteractable(true).
 */
#include "screens/HalvesSlide.h"

#include <utility>

#include <glm/glm.hpp>

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace Tarnwick {

HalvesSlide::HalvesSlide(engine::Handle<engine::CanvasGroup> top, engine::Handle<engine::CanvasGroup> bottom,
                         const engine::Node& panel)
    : _top(std::move(top)), _bottom(std::move(bottom)) {
    SetAlpha(0.0f);
    SetInteractable(false);
    // On a canvas 1920 high the lift is 0.2 * 1920 = 384, so a top half at y 100 starts at 484.
    const glm::vec3 lift(0.0f, kSlideShare * CanvasHeight(panel), 0.0f);
    if (_top) {
        _topFrom = _top->GetNode().LocalPosition() + lift;
    }
    if (_bottom) {
        _bottomFrom = _bottom->GetNode().LocalPosition() - lift;
    }
}

void HalvesSlide::Apply(float alpha, float progress, const glm::vec3& topRest, const glm::vec3& bottomRest) const {
    SetAlpha(alpha);
    if (_top) {
        // Progress 0 gives the start and 1 the rest position: from 484 to 100, 0.5 gives 292.
        _top->GetNode().SetLocalPosition(glm::mix(_topFrom, topRest, progress));
    }
    if (_bottom) {
        _bottom->GetNode().SetLocalPosition(glm::mix(_bottomFrom, bottomRest, progress));
    }
}

void HalvesSlide::SetAlpha(float alpha) const {
    for (engine::CanvasGroup* group : {_top.Get(), _bottom.Get()}) {
        if (group != nullptr) {
            group->alpha = alpha;
        }
    }
}

void HalvesSlide::SetInteractable(bool interactable) const {
    for (engine::CanvasGroup* group : {_top.Get(), _bottom.Get()}) {
        if (group != nullptr) {
            group->interactable = interactable;
        }
    }
}

// A panel outside any canvas (a test's) slides by a phone screen's height.
float HalvesSlide::CanvasHeight(const engine::Node& panel) {
    const auto* canvas = panel.GetComponentInParent<engine::Canvas>();
    // Inside a nested canvas the height still comes from the root one.
    return canvas != nullptr ? canvas->RootCanvas().Size().y : 1920.0f;
}

}  // namespace Tarnwick
