/*
 * Works out a UI element's rectangle from its parent's and keeps its node at the anchors. Sizes
 * are computed on demand up the parent chain, not stored. The class moves the node only in
 * SetAnchoredPosition and UpdateLayout, which share the remembered reference point and parent;
 * setters that change the rectangle also mark the subtree for the canvas's next layout.
 */
#include "engine/ui/RectTransform.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/ReferenceVisitor.h"

namespace engine {

void RectTransform::DeclareFields(FieldList<RectTransform>& fields) {
    fields.Add("anchorMin", &RectTransform::_anchorMin).Range(-10, 10, "parent sizes");
    fields.Add("anchorMax", &RectTransform::_anchorMax).Range(-10, 10, "parent sizes");
    fields.Add("pivot", &RectTransform::_pivot).Range(-10, 10, "own sizes");
    fields.Add("sizeDelta", &RectTransform::_sizeDelta);
    fields.Add("anchoredPosition", &RectTransform::_anchoredPosition).Range(-10000, 10000, "canvas units");
}

RectTransform* RectTransform::ParentRect() const {
    Node* parent = GetNode().Parent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

glm::vec2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    const glm::vec2 parentSize = parent != nullptr ? parent->Size() : glm::vec2(0.0f);
    // With anchors 0 and 1 across a parent 1080 wide, a sizeDelta of -20 gives 1060; with the
    // anchors together the parent's size drops out.
    return (_anchorMax - _anchorMin) * parentSize + _sizeDelta;
}

Rect RectTransform::LocalRect() const {
    const glm::vec2 size = Size();
    // A pivot of 0.5 on a width of 100 puts the left edge at -50; a pivot of 0 puts it at the
    // origin.
    const glm::vec2 min = -_pivot * size;
    return {min.x, min.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchorReference(const RectTransform& parent) const {
    // The pivot picks the point between the anchors: anchors 0.2 and 0.6 with a pivot of 0.5 give
    // 0.4 of the parent's rectangle.
    return parent.LocalRect().PointAt(_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

glm::vec2 RectTransform::AnchoredPosition() const {
    const RectTransform* parent = ParentRect();
    // Measured from the node's live position, so moves made directly on the node show up here,
    // unlike in _anchoredPosition.
    const glm::vec2 local(GetNode().LocalPosition());
    return parent != nullptr ? local - AnchorReference(*parent) : local;
}

void RectTransform::SetAnchoredPosition(const glm::vec2& position) {
    const RectTransform* parent = ParentRect();
    const glm::vec2 reference = parent != nullptr ? AnchorReference(*parent) : glm::vec2(0.0f);
    const glm::vec3 local = GetNode().LocalPosition();
    GetNode().SetLocalPosition({reference + position, local.z});
    _anchoredPosition = position;
    // Recording the reference used here keeps the next UpdateLayout from shifting the node again
    // or applying the authored position over it.
    _reference = reference;
    _referenceParent = GetNode().Parent();
    _placed = true;
}

void RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max) {
    if (min != _anchorMin || max != _anchorMax) {
        _anchorMin = min;
        _anchorMax = max;
        TellLayout();
    }
    // Runs even when the anchors are unchanged, so a parent resize not yet laid out is caught up
    // with here.
    UpdateLayout();
}

void RectTransform::SetPivot(const glm::vec2& pivot) {
    if (pivot != _pivot) {
        _pivot = pivot;
        // With the anchors apart the reference point depends on the pivot, so the node may shift
        // at the next layout, not here.
        TellLayout();
    }
}

void RectTransform::SetSizeDelta(const glm::vec2& size) {
    if (size != _sizeDelta) {
        _sizeDelta = size;
        TellLayout();
    }
}

void RectTransform::TellLayout() {
    // Every element below depends on this rectangle, and the canvas above lays them out.
    GetNode().NoteSubtreeChanged();
}

void RectTransform::UpdateLayout() {
    const RectTransform* parent = ParentRect();
    if (parent == nullptr) {
        return;
    }
    const glm::vec2 reference = AnchorReference(*parent);
    Node& node = GetNode();
    const glm::vec3 local = node.LocalPosition();
    // The first layout applies the authored position; later ones add only the change in reference.
    // For an element pinned to the right edge of a centred parent growing from 1080 to 1200, the
    // reference goes from 540 to 600 and the node moves by 60, keeping any offset game code gave
    // it.
    if (!_placed) {
        node.SetLocalPosition({reference + _anchoredPosition, local.z});
    } else if (_referenceParent.Get() == node.Parent() && reference != _reference) {
        // A node that changed parents was placed by whoever moved it; only a changed reference
        // under the same parent moves it.
        node.SetLocalPosition({glm::vec2(local) + reference - _reference, local.z});
    }
    // Recorded even when nothing moved, so after a change of parent the next layout compares
    // against the new parent's reference.
    _placed = true;
    _reference = reference;
    _referenceParent = node.Parent();
}

void RectTransform::VisitReferences(ReferenceVisitor& visitor) {
    visitor.Visit(_referenceParent);
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const Node& node = GetNode();
    return {node.TransformPoint({rect.x, rect.y, 0.0f}),
            node.TransformPoint({rect.x, rect.y + rect.height, 0.0f}),
            node.TransformPoint({rect.x + rect.width, rect.y + rect.height, 0.0f}),
            node.TransformPoint({rect.x + rect.width, rect.y, 0.0f})};
}

bool RectTransform::ScreenPointToLocalPoint(const glm::vec2& screen, const Camera* camera,
                                            glm::vec2& local) const {
    const Node& node = GetNode();
    if (camera == nullptr) {
        local = glm::vec2(node.InverseTransformPoint({screen, 0.0f}));
        return true;
    }
    // The inverse of the view matrix maps camera space to world space, so its translation column
    // is the camera's position.
    const glm::vec3 origin = glm::vec3(glm::inverse(camera->WorldToCameraMatrix())[3]);
    const glm::vec3 direction = camera->ScreenPointToDirection(screen);
    const glm::vec3 normal = node.Forward();
    const float along = glm::dot(direction, normal);
    // A ray almost parallel to the plane has no usable crossing, and the division below would blow
    // up.
    if (std::abs(along) < 1e-6f) {
        return false;
    }
    // Solves for where the ray meets the plane: a plane 10 units ahead, faced straight on by a
    // unit direction, gives 10. A negative result lies behind the camera.
    const float distance = glm::dot(node.Position() - origin, normal) / along;
    if (distance < 0.0f) {
        return false;
    }
    local = glm::vec2(node.InverseTransformPoint(origin + direction * distance));
    return true;
}

bool RectTransform::ContainsScreenPoint(const glm::vec2& screen, const Camera* camera) const {
    glm::vec2 local;
    // The conversion must come first: on failure it leaves local unset, and the short circuit
    // keeps it from being read.
    return ScreenPointToLocalPoint(screen, camera, local) && LocalRect().Contains(local);
}

}  // namespace engine
