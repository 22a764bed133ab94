#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/content/FieldList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/CanvasRenderMode.h"
#include "engine/ui/CanvasScaleMode.h"

namespace engine {

class Camera;
class Node;
class RectTransform;

// The root of a tree of UI elements. A screen canvas sizes itself from its camera's view and the
// reference resolution (a canvas unit is a pixel of the reference screen, so layouts keep their
// proportions on any screen), and sits on a plane in front of the camera, facing it: the UI lives
// in world space and world-space formulas work on it. Its elements draw in hierarchy order;
// canvases draw in order of sortingOrder.
//
// A canvas below another is nested: it is an element of its root canvas (laid out by it, drawn by
// its camera) unless it overrides the sorting, in which case its subtree draws, and takes the
// pointer, at its own sortingOrder among the canvases of that camera (a dragged icon lifted above
// the board). Its renderMode, camera and resolution are the root's.
//
// Placement and layout happen in LateUpdate, after every other component's (the camera's final
// pose is known by then), with or without a window, so the UI's positions never depend on drawing.
class Canvas : public Component {
public:
    static constexpr int kExecutionOrder = 1000;

    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceCamera;
    Handle<Camera> worldCamera;
    float planeDistance = 10.0f;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    CanvasScaleMode scaleMode = CanvasScaleMode::MatchWidthOrHeight;
    // MatchWidthOrHeight only: 0 scales the canvas with the screen's width, 1 with its height,
    // between them a blend.
    float matchWidthOrHeight = 0.0f;
    std::int32_t sortingOrder = 0;
    // Nested canvases only: draw at this canvas's own sortingOrder instead of in the root's order.
    bool overrideSorting = false;

    static void DeclareFields(FieldList<Canvas>& fields);
    int ExecutionOrder() const override { return kExecutionOrder; }

    // The root canvas's camera for a nested canvas.
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);

    // Screen pixels per canvas unit (screen canvases; 1 for world canvases).
    float ScaleFactor() const;
    // The canvas's size in canvas units.
    glm::vec2 Size() const;
    RectTransform& Rect() const;

    bool IsNested() const { return ParentCanvas() != nullptr; }
    // The nearest canvas above this one, or null for a root canvas.
    Canvas* ParentCanvas() const;
    const Canvas& RootCanvas() const;
    // Draws and takes the pointer in a place of its own among the canvases: a root canvas, or a
    // nested one that overrides the sorting.
    bool SortsItself() const { return overrideSorting || !IsNested(); }
    // The sortingOrder the canvas draws at: its own, or its parent's when it does not sort itself.
    std::int32_t EffectiveSortingOrder() const;

    // Places a screen canvas in front of its camera and keeps every element at its anchors.
    void UpdateLayout();

    void VisitReferences(ReferenceVisitor& visitor) override;

protected:
    void Awake() override;
    // The UI's hit test keeps the canvases it found; coming and going tells it to look again.
    void OnEnable() override { TellPointerEvents(); }
    void OnDisable() override { TellPointerEvents(); }
    // Placed every frame (the camera moves); the elements laid out again only when the canvas's
    // size or anything in its subtree changed since they were (Node::SubtreeVersion).
    void LateUpdate() override { Layout(false); }

private:
    void Layout(bool always);
    void TellPointerEvents() const;
    glm::vec2 ScreenArea() const;
    void PlaceInFrontOfCamera(const Camera& camera);
    void PlaceAsOverlay();
    static void LayoutChildren(Node& node);

    // What the elements were last laid out against.
    std::uint64_t _laidOutVersion = 0;
    glm::vec2 _laidOutSize{0.0f};
    bool _laidOut = false;
};

}  // namespace engine
