#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Handle.h"

namespace engine {

class Camera;
class Canvas;
class Node;
class SceneManager;

// Finds the UI elements under a screen point, topmost first, the way they are drawn: overlay
// canvases above every camera's, camera canvases by their camera's depth, then by sortingOrder
// (a nested canvas that sorts itself counts as a canvas of its own), then later-drawn elements
// above earlier ones. Only raycast targets count (an Image or Text with raycastTarget); inactive
// elements, elements under a canvas group that does not block raycasts, and an excluded subtree
// (the element being dragged) are passed over. World-space canvases take no pointer.
//
// The lists it keeps are reused, so a raycast in a steady scene allocates nothing. The canvases are
// looked for in the whole hierarchy only when `canvasVersion` moved (nodes moved, or a canvas became
// active and enabled or stopped being so): a finger held down raycasts every frame, a level holds
// thousands of nodes and few canvases, and a shot's effects come and go without touching them.
class UiRaycaster {
public:
    void RaycastAll(const SceneManager& scenes, std::uint64_t canvasVersion, const glm::vec2& screen,
                    const Node* excluded, std::vector<Node*>& hits);

    static bool IsRaycastTarget(const Node& node);

private:
    struct CanvasEntry {
        const Canvas* canvas;
        const Camera* camera;
        float cameraOrder;
        std::int32_t sortingOrder;
        std::uint32_t sequence;
    };

    // An active canvas found in the hierarchy, with whether an active canvas holds it; what may
    // change without the hierarchy changing (render mode, sorting, the camera) is read per raycast.
    struct Candidate {
        Handle<Canvas> canvas;
        bool insideCanvas;
    };

    void CollectCanvases(const Node& node, bool insideCanvas);
    static void HitElements(Node& node, const CanvasEntry& canvas, const glm::vec2& screen,
                            const Node* excluded, std::vector<Node*>& hits);

    std::vector<Candidate> _candidates;
    std::uint64_t _collectedVersion = 0;
    bool _collected = false;
    std::vector<CanvasEntry> _canvases;
    std::vector<Node*> _canvasHits;
};

}  // namespace engine
