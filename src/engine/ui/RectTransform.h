#pragma once

#include <array>
#include <glm/glm.hpp>

#include "engine/content/FieldList.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class Camera;

// The rectangle of a UI element, in canvas units in its node's local XY plane. Its anchors are
// points of the parent's rectangle (0, 0 its bottom-left, 1, 1 its top-right): apart, they stretch
// the element with the parent; together, they pin it to one point. The pivot is the point of the
// element's own rectangle that sits at the node's origin.
//
// The node's local position stays the truth, so game code may move UI nodes like any other node.
// The anchored position is that position measured from the anchors' reference point; when the
// parent's rectangle changes (a resize), the node moves with its reference point and keeps it.
//
// Its canvas lays its elements out only after something they depend on changed, so the anchors,
// pivot and size change through the setters, which tell the nodes above (Node::NoteSubtreeChanged).
class RectTransform : public Component {
public:
    static void DeclareFields(FieldList<RectTransform>& fields);

    const glm::vec2& AnchorMin() const { return _anchorMin; }
    const glm::vec2& AnchorMax() const { return _anchorMax; }
    const glm::vec2& Pivot() const { return _pivot; }
    // The size beyond what the anchors' spread gives: the whole size when the anchors are together.
    const glm::vec2& SizeDelta() const { return _sizeDelta; }

    // The rectangle of the parent node, or null for a root of UI (a canvas) or a lone element.
    RectTransform* ParentRect() const;
    glm::vec2 Size() const;
    // In the node's local space: the pivot at the origin.
    Rect LocalRect() const;

    glm::vec2 AnchoredPosition() const;
    // The anchored position as authored, before any layout placed the node (read by the content
    // check, which lays out trees that never enter a scene).
    const glm::vec2& AuthoredAnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(const glm::vec2& position);
    // Moves the node with its new reference point at once.
    void SetAnchors(const glm::vec2& min, const glm::vec2& max);
    void SetPivot(const glm::vec2& pivot);
    void SetSizeDelta(const glm::vec2& size);

    // Bottom-left, top-left, top-right, bottom-right, in world space.
    std::array<glm::vec3, 4> WorldCorners() const;

    // The point of this rectangle's plane (in its local XY) under a screen point, as seen by
    // `camera`; without a camera the canvas is an overlay whose world units are screen pixels.
    // False when the view ray runs along the plane or away from it.
    bool ScreenPointToLocalPoint(const glm::vec2& screen, const Camera* camera, glm::vec2& local) const;
    bool ContainsScreenPoint(const glm::vec2& screen, const Camera* camera) const;

    // Moves the node with its anchors' reference point when the parent's rectangle has changed.
    void UpdateLayout();

    void VisitReferences(ReferenceVisitor& visitor) override;

protected:
    void Awake() override { UpdateLayout(); }

private:
    glm::vec2 AnchorReference(const RectTransform& parent) const;
    void TellLayout();

    glm::vec2 _anchorMin{0.5f, 0.5f};
    glm::vec2 _anchorMax{0.5f, 0.5f};
    glm::vec2 _pivot{0.5f, 0.5f};
    glm::vec2 _sizeDelta{100.0f, 100.0f};

    glm::vec2 _anchoredPosition{0.0f};  // as authored; applied when first laid out
    glm::vec2 _reference{0.0f};         // the reference point the node was last placed against
    Handle<Node> _referenceParent;      // ... and whose rectangle that was
    bool _placed = false;
};

}  // namespace engine
