/*
 * Scales the alpha of a body's renderers by the camera's distance to an upright capsule around it.
 * Collect must run first, and while the body is unfaded: alphas taken in the middle of a fade
 * would become the new full values.
 */
#include "combat/CloseFade.h"

#include <algorithm>

#include <glm/glm.hpp>

namespace Tarnwick {

void CloseFade::Collect(engine::Node& body) {
    _body = &body;
    std::vector<engine::MeshRenderer*> renderers;
    body.GetComponentsInChildren(renderers, true);
    _parts.clear();
    for (engine::MeshRenderer* renderer : renderers) {
        // The renderer's own alpha is kept so that a fade multiplies it, and a half-transparent
        // part returns to half.
        _parts.push_back({renderer, renderer->color.A});
    }
    _opacity = 1.0f;
}

float CloseFade::OpacityAt(float distanceToSurface) {
    // At 0.3125 from the surface t is 0.1625 / 0.65 = 0.25, and the smooth curve turns that into
    // about 0.156.
    const float t = std::clamp((distanceToSurface - kHidden) / (kOpaque - kHidden), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

void CloseFade::Update(const glm::vec3& eye) {
    if (!_body) {
        return;
    }
    const glm::vec3 feet = _body->Position();
    // Picks the point of the capsule's axis level with the eye, or its nearer end if the eye is
    // above or below.
    const float height = std::clamp(eye.y - feet.y, kLow, kHigh);
    const float distance = glm::length(eye - (feet + glm::vec3(0.0f, height, 0.0f))) - kRadius;
    const float opacity = OpacityAt(distance);
    // Exact comparison works here because the clamp gives exactly 1 or 0 outside the fading range.
    if (opacity == _opacity) {
        return;  // the usual case, far from the camera: nothing to write
    }
    _opacity = opacity;
    for (const Part& part : _parts) {
        if (part.renderer) {
            part.renderer->color.A = part.alpha * opacity;
        }
    }
}

}  // namespace Tarnwick
