/*
 * Collects the UI nodes under a screen point, topmost first. RaycastAll keeps a list of candidate
 * canvases between calls, filters and sorts it for each raycast, then walks each canvas's subtree
 * for hits. A nested canvas that sorts itself is left out of its parent's walk and gets an entry
 * of its own, so its elements are not reported twice.
 */
#include "engine/ui/UiRaycaster.h"

#include <algorithm>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// The overlay is drawn after every camera.
constexpr float kOverlayOrder = std::numeric_limits<float>::max();

// A nested canvas that is disabled or does not override sorting has its elements walked as part of
// the canvas around it.
bool SortsOnItsOwn(const Node& node) {
    const Canvas* canvas = node.GetComponent<Canvas>();
    return canvas != nullptr && canvas->overrideSorting && canvas->Enabled();
}

}  // namespace

bool UiRaycaster::IsRaycastTarget(const Node& node) {
    if (node.GetComponent<RectTransform>() == nullptr) {
        return false;
    }
    // Goes through the components one by one, so a disabled Image does not hide an enabled Text on
    // the same node.
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        const Component& component = node.ComponentAt(i);
        if (!component.Enabled()) {
            continue;
        }
        if (const auto* image = dynamic_cast<const Image*>(&component);
            image != nullptr && image->raycastTarget) {
            return true;
        }
        if (const auto* text = dynamic_cast<const Text*>(&component);
            text != nullptr && text->raycastTarget) {
            return true;
        }
    }
    return false;
}

void UiRaycaster::RaycastAll(const SceneManager& scenes, std::uint64_t canvasVersion, const glm::vec2& screen,
                             const Node* excluded, std::vector<Node*>& hits) {
    hits.clear();
    // The flag forces the first collection, when the version passed in may equal the initial 0.
    if (!_collected || canvasVersion != _collectedVersion) {
        _candidates.clear();
        for (std::size_t s = 0; s < scenes.SceneCount(); ++s) {
            for (const auto& root : scenes.SceneAt(s).Roots()) {
                CollectCanvases(*root, false);
            }
        }
        _collected = true;
        _collectedVersion = canvasVersion;
    }
    _canvases.clear();
    for (const Candidate& candidate : _candidates) {
        const Canvas* canvas = candidate.canvas.Get();
        // Checked again on each raycast, because a candidate may have gone or been switched off
        // since it was collected.
        if (canvas == nullptr || !canvas->IsActiveAndEnabled() || canvas->GetNode().IsDestroyRequested()) {
            continue;
        }
        const Canvas& root = canvas->RootCanvas();
        const Camera* camera = canvas->WorldCamera();
        const bool drawn = root.renderMode == CanvasRenderMode::ScreenSpaceCamera &&
                           (camera == nullptr || camera->IsActiveAndEnabled());
        // A nested canvas without overrideSorting gets no entry here; its elements are reached
        // through the canvas that holds it.
        if (drawn && (!candidate.insideCanvas || canvas->overrideSorting)) {
            _canvases.push_back({canvas, camera, camera != nullptr ? camera->depth : kOverlayOrder,
                                 canvas->EffectiveSortingOrder(), static_cast<std::uint32_t>(_canvases.size())});
        }
    }
    // Sorts front to back. For cameras of depth 0 and 5 plus an overlay, the overlay comes first,
    // then depth 5, then depth 0, whatever their sorting orders. On a full tie the canvas found
    // later in the hierarchy wins, as it has the higher sequence.
    std::sort(_canvases.begin(), _canvases.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
        if (a.cameraOrder != b.cameraOrder) {
            return a.cameraOrder > b.cameraOrder;
        }
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder > b.sortingOrder;
        }
        return a.sequence > b.sequence;
    });
    for (const CanvasEntry& entry : _canvases) {
        // A camera takes the pointer only inside its own part of the screen.
        if (entry.camera != nullptr && !entry.camera->PixelRect().Contains(screen)) {
            continue;
        }
        _canvasHits.clear();
        HitElements(entry.canvas->GetNode(), entry, screen, excluded, _canvasHits);
        // The walk lists parents before children and earlier siblings before later ones, which is
        // drawing order; reversing it puts the topmost element first.
        hits.insert(hits.end(), _canvasHits.rbegin(), _canvasHits.rend());
    }
}

void UiRaycaster::CollectCanvases(const Node& node, bool insideCanvas) {
    if (!node.ActiveInHierarchy() || node.IsDestroyRequested()) {
        return;
    }
    if (Canvas* canvas = node.GetComponent<Canvas>(); canvas != nullptr && canvas->IsActiveAndEnabled()) {
        _candidates.push_back({Handle<Canvas>(canvas), insideCanvas});
        // The parameter is a copy, so the change reaches this node's descendants but not its
        // siblings.
        insideCanvas = true;
    }
    for (const auto& child : node.Children()) {
        CollectCanvases(*child, insideCanvas);
    }
}

void UiRaycaster::HitElements(Node& node, const CanvasEntry& canvas, const glm::vec2& screen,
                              const Node* excluded, std::vector<Node*>& hits) {
    // Returning here drops the children too, so nothing carried by the excluded node can be hit.
    if (!node.ActiveInHierarchy() || node.IsDestroyRequested() || &node == excluded) {
        return;
    }
    // The canvas being walked is exempt, or a nested canvas that sorts itself would stop at its
    // own root.
    if (&node != &canvas.canvas->GetNode() && SortsOnItsOwn(node)) {
        return;
    }
    if (IsRaycastTarget(node) &&
        node.GetComponent<RectTransform>()->ContainsScreenPoint(screen, canvas.camera) &&
        CanvasGroup::On(node).blocksRaycasts) {
        hits.push_back(&node);
    }
    // Children are tested even when this node was missed, since they may reach outside its
    // rectangle.
    for (const auto& child : node.Children()) {
        HitElements(*child, canvas, screen, excluded, hits);
    }
}

}  // namespace engine
