/*
 * Sizes and places a canvas and lays out the elements below it. Layout runs on root canvases: a
 * screen canvas is first fitted to its camera, or to the screen when it has none, and then the
 * subtree is laid out if something it depends on changed. Size, scale factor and camera build on
 * one another: ScreenArea asks WorldCamera, ScaleFactor compares that area with the reference
 * resolution, and Size divides by the factor. Nested canvases pass camera, scale and sorting
 * questions up to their parent canvas.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/math/Scalars.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/ReferenceVisitor.h"
#include "engine/ui/PointerEventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::DeclareFields(FieldList<Canvas>& fields) {
    fields.Add("renderMode", &Canvas::renderMode);
    fields.Add("worldCamera", &Canvas::worldCamera);
    fields.Add("planeDistance", &Canvas::planeDistance);
    fields.Add("referenceResolution", &Canvas::referenceResolution);
    fields.Add("scaleMode", &Canvas::scaleMode);
    fields.Add("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    fields.Add("sortingOrder", &Canvas::sortingOrder);
    fields.Add("overrideSorting", &Canvas::overrideSorting);
}

void Canvas::VisitReferences(ReferenceVisitor& visitor) {
    visitor.Visit(worldCamera);
}

void Canvas::Awake() {
    // The layout below works on a rectangle, so the node gets one first if it has none.
    if (GetNode().GetComponent<RectTransform>() == nullptr) {
        GetNode().AddComponent<RectTransform>();
    }
    UpdateLayout();
}

void Canvas::TellPointerEvents() const {
    if (Engine* engine = GetEngine()) {
        engine->UiEvents().CanvasesChanged();
    }
}

// The root's camera counts for the whole nest; a nested canvas's own worldCamera is ignored.
Camera* Canvas::WorldCamera() const {
    const Canvas* parent = ParentCanvas();
    return parent != nullptr ? parent->WorldCamera() : worldCamera.Get();
}

Canvas* Canvas::ParentCanvas() const {
    // The search starts at the parent node, so a canvas cannot find itself and recurse forever.
    const Node* parent = GetNode().Parent();
    return parent != nullptr ? parent->GetComponentInParent<Canvas>() : nullptr;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* parent = ParentCanvas();
    return parent != nullptr ? parent->RootCanvas() : *this;
}

std::int32_t Canvas::EffectiveSortingOrder() const {
    const Canvas* parent = ParentCanvas();
    // An overriding canvas uses its own order as it stands, not added to the parent's: 3 inside a
    // parent of 10 gives 3, and without the override 10.
    return overrideSorting || parent == nullptr ? sortingOrder : parent->EffectiveSortingOrder();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera = camera;
    // Lays out at once, because another camera can change both the area and the placement.
    UpdateLayout();
}

// Adds the missing rectangle on demand, so even this const call can change the node.
RectTransform& Canvas::Rect() const {
    RectTransform* rect = GetNode().GetComponent<RectTransform>();
    if (rect == nullptr) {
        rect = &GetNode().AddComponent<RectTransform>();
    }
    return *rect;
}

glm::vec2 Canvas::ScreenArea() const {
    if (const Camera* camera = WorldCamera()) {
        return camera->PixelRect().Size();
    }
    const Engine* engine = GetEngine();
    return glm::vec2(engine != nullptr ? GetEngine()->GetInput().ScreenSize() : Camera::kDefaultScreenSize);
}

float Canvas::ScaleFactor() const {
    if (const Canvas* parent = ParentCanvas()) {
        return parent->ScaleFactor();
    }
    if (renderMode == CanvasRenderMode::WorldSpace) {
        return 1.0f;
    }
    const glm::vec2 screen = ScreenArea();
    // A zero would end up in a division or a logarithm below. The fallback of 1 also keeps Size
    // from dividing by 0.
    if (screen.x <= 0.0f || screen.y <= 0.0f || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f) {
        return 1.0f;
    }
    const glm::vec2 ratio = screen / referenceResolution;
    // For a 3840x1080 screen and a 1920x1080 reference the ratios are 2 and 1: Expand gives 1,
    // Shrink gives 2, and matching at 0.5 gives about 1.41.
    switch (scaleMode) {
        case CanvasScaleMode::Expand:
            return std::min(ratio.x, ratio.y);
        case CanvasScaleMode::Shrink:
            return std::max(ratio.x, ratio.y);
        case CanvasScaleMode::MatchWidthOrHeight:
            break;
    }
    // Blended in log space, so that a screen twice as wide and half as high scales by 1 at 0.5.
    return std::exp2(Scalars::Lerp(std::log2(ratio.x), std::log2(ratio.y), matchWidthOrHeight));
}

glm::vec2 Canvas::Size() const {
    if (renderMode == CanvasRenderMode::WorldSpace || IsNested()) {
        return Rect().Size();
    }
    // The size is in canvas units: a 3840x2160 screen at factor 2 is 1920x1080 units.
    return ScreenArea() / ScaleFactor();
}

void Canvas::UpdateLayout() {
    Layout(true);
}

void Canvas::Layout(bool always) {
    // A nested canvas is an element: its root places it and lays its subtree out.
    if (IsNested()) {
        // Forces a full layout should this canvas become a root again, even if version and size
        // still match the old ones.
        _laidOut = false;
        return;
    }
    RectTransform& rect = Rect();
    if (renderMode == CanvasRenderMode::ScreenSpaceCamera) {
        // Centred anchors and pivot make the node's position the middle of the canvas, which both
        // placements below rely on.
        rect.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
        rect.SetPivot(glm::vec2(0.5f));
        rect.SetSizeDelta(Size());
        if (const Camera* camera = WorldCamera()) {
            PlaceInFrontOfCamera(*camera);
        } else {
            PlaceAsOverlay();
        }
    }
    // The elements depend on the rectangles between them and the canvas, all in its subtree, and on
    // the canvas's size, which for a world canvas may come from a rectangle above it.
    const std::uint64_t version = GetNode().SubtreeVersion();
    const glm::vec2 size = rect.Size();
    if (always || !_laidOut || version != _laidOutVersion || size != _laidOutSize) {
        LayoutChildren(GetNode());
        _laidOut = true;
        // Read again after the layout, which may itself have raised the version; the earlier value
        // could then cause a needless layout next time.
        _laidOutVersion = GetNode().SubtreeVersion();
        _laidOutSize = size;
    }
}

void Canvas::PlaceInFrontOfCamera(const Camera& camera) {
    const Node& eye = camera.GetNode();
    // The height the camera sees at planeDistance: a field of view of 90 degrees at distance 10
    // gives 20 world units.
    const float viewHeight = 2.0f * planeDistance * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    const float unitsHigh = Size().y;
    const float scale = unitsHigh > 0.0f ? viewHeight / unitsHigh : 1.0f;
    Node& node = GetNode();
    node.SetPose(eye.Position() + eye.Forward() * planeDistance, eye.Rotation());
    const glm::vec3 parentScale = node.Parent() != nullptr ? node.Parent()->LossyScale() : glm::vec3(1.0f);
    // Dividing by the parent's scale cancels it, so the canvas fills the view whatever its
    // parent's size.
    node.SetLocalScale(glm::vec3(scale) / parentScale);
}

void Canvas::PlaceAsOverlay() {
    const glm::vec2 screen = ScreenArea();
    Node& node = GetNode();
    // One world unit is one pixel here, with the screen's lower corner at the origin and the
    // canvas centred at half its size.
    node.SetPose({screen * 0.5f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    node.SetLocalScale(glm::vec3(ScaleFactor()));
}

// Parents come before their children, whose anchors refer to the parent's rectangle. Nodes without
// a rectangle are passed through, so elements below them are still reached.
void Canvas::LayoutChildren(Node& node) {
    // Inactive elements too: a panel shown later must already sit at its anchors.
    for (const auto& child : node.Children()) {
        if (auto* rect = child->GetComponent<RectTransform>()) {
            rect->UpdateLayout();
        }
        LayoutChildren(*child);
    }
}

}  // namespace engine
