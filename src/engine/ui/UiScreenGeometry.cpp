/*
 * Answers whether a UI element shows and at which screen point its centre lies, and finds one by
 * name. FindVisible searches the scenes depth first; a match must pass IsVisible and also get a
 * point from ScreenCenter before it counts as visible. The point is taken directly from world
 * space for an overlay and through a camera otherwise.
 */
#include "engine/ui/UiScreenGeometry.h"

#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Multiplies the alphas of the enabled groups from the node upwards: 0.5 under 0.5 gives 0.25. A
// group that ignores its parents still applies its own alpha before the climb stops, and a node
// with no groups gets 1.
float GroupAlpha(const Node& node) {
    float alpha = 1.0f;
    for (const Node* at = &node; at != nullptr; at = at->Parent()) {
        if (const CanvasGroup* group = at->GetComponent<CanvasGroup>();
            group != nullptr && group->Enabled()) {
            alpha *= group->alpha;
            if (group->ignoreParentGroups) {
                break;
            }
        }
    }
    return alpha;
}

void Search(const Node& node, std::string_view name, UiScreenGeometry::Lookup& lookup) {
    if (lookup.status == UiScreenGeometry::Lookup::Status::Visible) {
        return;
    }
    if (node.Name() == name) {
        if (const RectTransform* rect = node.GetComponent<RectTransform>()) {
            // Marked Hidden before the checks, so the caller can tell an element that does not
            // show from a name that does not exist. A later match may still raise it to Visible.
            lookup.status = UiScreenGeometry::Lookup::Status::Hidden;
            if (UiScreenGeometry::IsVisible(node)) {
                if (const std::optional<glm::vec2> center = UiScreenGeometry::ScreenCenter(*rect)) {
                    lookup.status = UiScreenGeometry::Lookup::Status::Visible;
                    lookup.center = *center;
                    return;
                }
            }
        }
    }
    for (const auto& child : node.Children()) {
        Search(*child, name, lookup);
    }
}

}  // namespace

const Canvas* UiScreenGeometry::CanvasOf(const Node& node) {
    return node.GetComponentInParent<Canvas>();
}

// Looks at state only, not at position: an element behind its camera passes here and is turned
// down by ScreenCenter.
bool UiScreenGeometry::IsVisible(const Node& node) {
    const Canvas* canvas = CanvasOf(node);
    return node.ActiveInHierarchy() && !node.IsDestroyRequested() && canvas != nullptr && canvas->Enabled() &&
           GroupAlpha(node) > 0.0f;
}

const Camera* UiScreenGeometry::CameraSeeing(const Canvas& canvas) {
    if (const Camera* own = canvas.WorldCamera()) {
        return own;
    }
    // Without a camera of its own, the canvas is matched against the cameras in the loaded scenes,
    // which are reached through the engine; a canvas with no engine is seen by none.
    const Engine* engine = canvas.GetEngine();
    if (engine == nullptr) {
        return nullptr;
    }
    const Camera* seeing = nullptr;
    for (const Camera* camera : engine->Scenes().FindObjectsOfType<Camera>()) {
        // The greatest depth wins, because that camera draws last. With >= a tie goes to the
        // camera listed later: of depths 0, 2 and 2, the third is chosen.
        if (camera->Enabled() && camera->cullingMask.Contains(canvas.GetNode().Layer()) &&
            (seeing == nullptr || camera->depth >= seeing->depth)) {
            seeing = camera;
        }
    }
    return seeing;
}

std::optional<glm::vec2> UiScreenGeometry::ScreenCenter(const RectTransform& rect) {
    const Canvas* canvas = CanvasOf(rect.GetNode());
    if (canvas == nullptr) {
        return std::nullopt;
    }
    const glm::vec3 world = rect.GetNode().TransformPoint(glm::vec3(rect.LocalRect().Center(), 0.0f));
    // An overlay's world units are already screen pixels, so no projection is needed.
    if (canvas->renderMode == CanvasRenderMode::ScreenSpaceCamera && canvas->WorldCamera() == nullptr) {
        return glm::vec2(world);
    }
    const Camera* camera = CameraSeeing(*canvas);
    if (camera == nullptr) {
        return std::nullopt;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    // A point at or behind the camera plane can still project to plausible pixel coordinates, so
    // depth has to rule it out.
    if (screen.z <= 0.0f) {
        return std::nullopt;
    }
    return glm::vec2(screen);
}

UiScreenGeometry::Lookup UiScreenGeometry::FindVisible(const SceneManager& scenes, std::string_view name) {
    Lookup lookup;
    for (std::size_t s = 0; s < scenes.SceneCount(); ++s) {
        for (const auto& root : scenes.SceneAt(s).Roots()) {
            Search(*root, name, lookup);
        }
    }
    return lookup;
}

}  // namespace engine
