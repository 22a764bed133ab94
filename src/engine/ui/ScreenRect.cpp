/*
 * Projects the corners of a UI element's rectangle to screen pixels, takes their bounding box, and
 * decides whether the element shows. The camera comes from the root of the nearest canvas above
 * the element, and one projection serves both the corners and the centre.
 */
#include "engine/ui/ScreenRect.h"

#include <algorithm>
#include <array>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ScreenRect ScreenRect::Of(const RectTransform& element) {
    const Node& node = element.GetNode();
    const Canvas* canvas = node.GetComponentInParent<Canvas>();
    const Canvas* root = canvas != nullptr ? &canvas->RootCanvas() : nullptr;
    const Camera* camera = root != nullptr ? root->WorldCamera() : nullptr;
    // An overlay's world units are screen pixels; anything else is seen through its camera.
    auto toScreen = [&](const glm::vec3& world) {
        // The fixed depth of 1 lets overlay points pass the in-front test below, which has no
        // meaning without a camera.
        return camera != nullptr ? camera->WorldToScreenPoint(world) : glm::vec3(glm::vec2(world), 1.0f);
    };

    ScreenRect result;
    const std::array<glm::vec3, 4> corners = element.WorldCorners();
    glm::vec2 low(0.0f);
    glm::vec2 high(0.0f);
    bool inFront = true;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const glm::vec3 screen = toScreen(corners[i]);
        inFront = inFront && screen.z > 0.0f;
        // The first corner seeds both bounds, so the zeros they start with never stretch the box
        // towards the screen's origin.
        low = i == 0 ? glm::vec2(screen) : glm::min(low, glm::vec2(screen));
        high = i == 0 ? glm::vec2(screen) : glm::max(high, glm::vec2(screen));
    }
    result.rect = {low.x, low.y, high.x - low.x, high.y - low.y};
    const Rect local = element.LocalRect();
    // Projected on its own, because under perspective the rectangle's centre need not land in the
    // middle of the bounding box.
    result.center = glm::vec2(toScreen(node.TransformPoint({local.Center(), 0.0f})));

    const bool drawn = root != nullptr && root->IsActiveAndEnabled() &&
                       (camera != nullptr ? camera->IsActiveAndEnabled()
                                          : root->renderMode == CanvasRenderMode::ScreenSpaceCamera);
    result.visible = drawn && inFront && node.ActiveInHierarchy() && CanvasGroup::On(node).alpha > 0.0f;
    return result;
}

}  // namespace engine
