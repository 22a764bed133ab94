/*
 * Makes a copy of a template's node tree that can be shown without running the template's other
 * components. CopyDrawing rebuilds the tree with its drawing components and notes which copy
 * belongs to which original; GalleryRig then uses that map to carry over the animation. If the
 * copy has nothing to draw, its box colliders are shown as boxes, and failing that a single marker
 * box. The original is only read.
 */
#include "app/gallery/GalleryCopy.h"

#include "app/gallery/GalleryRig.h"

#include <algorithm>
#include <vector>

#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace app {

namespace {

const engine::Color kColliderColor{0.94f, 0.33f, 0.31f, 0.45f};
const engine::Color kMarkerColor{0.69f, 0.75f, 0.77f, 1.0f};
constexpr float kMarkerSize = 0.3f;

template <class T>
void CopyIf(const engine::Component& component, engine::Node& into) {
    // The cast also accepts a type derived from T, which would be copied as a plain T.
    if (const auto* typed = dynamic_cast<const T*>(&component)) {
        into.AddComponent<T>(*typed);
    }
}

std::unique_ptr<engine::Node> CopyDrawing(const engine::Node& original, GalleryRig::NodeMap& nodes) {
    auto copy = std::make_unique<engine::Node>(original.Name());
    // The address stays valid when the copy is handed to its parent, since adopting moves the
    // ownership and not the node.
    nodes[&original] = copy.get();
    copy->SetActive(original.ActiveSelf());
    copy->SetLayer(original.Layer());
    copy->SetLocalPose(original.LocalPosition(), original.LocalRotation());
    copy->SetLocalScale(original.LocalScale());
    for (std::size_t i = 0; i < original.ComponentCount(); ++i) {
        const engine::Component& component = original.ComponentAt(i);
        CopyIf<engine::MeshRenderer>(component, *copy);
        CopyIf<engine::ParticleSystem>(component, *copy);
        CopyIf<engine::LineRenderer>(component, *copy);
    }
    for (const auto& child : original.Children()) {
        copy->AdoptChild(CopyDrawing(*child, nodes));
    }
    return copy;
}

bool Draws(const engine::Node& root) {
    std::vector<engine::Component*> found;
    root.GetComponentsInChildren(found, true);
    return std::any_of(found.begin(), found.end(), [](const engine::Component* c) {
        return dynamic_cast<const engine::MeshRenderer*>(c) != nullptr ||
               dynamic_cast<const engine::ParticleSystem*>(c) != nullptr ||
               dynamic_cast<const engine::LineRenderer*>(c) != nullptr;
    });
}

// Centre and size are in the parent's local space, so the box follows the parent's own position,
// turn and scale.
engine::Node& AddBox(engine::Node& parent, const char* name, const glm::vec3& center, const glm::vec3& size,
                     const engine::Color& color) {
    engine::Node& box = parent.CreateChild(name);
    box.SetLocalPosition(center);
    box.SetLocalScale(size);
    engine::MeshRenderer& renderer = box.AddComponent<engine::MeshRenderer>();
    renderer.color = color;
    renderer.castShadows = false;
    return box;
}

// The copy mirrors the original node for node, so the two trees are walked side by side.
void ShowColliders(const engine::Node& original, engine::Node& copy) {
    for (const engine::BoxCollider* collider : original.GetComponents<engine::BoxCollider>()) {
        AddBox(copy, "ColliderStandIn", collider->center, collider->size, kColliderColor);
    }
    // Counts the original's children, because the copy may have just gained collider boxes. Those
    // must stay behind the mirrored children, or the indexes would no longer pair up.
    for (std::size_t i = 0; i < original.ChildCount(); ++i) {
        ShowColliders(original.Child(i), copy.Child(i));
    }
}

template <class T>
std::vector<T*> AllOf(const engine::Node& root) {
    std::vector<T*> found;
    root.GetComponentsInChildren(found, true);
    return found;
}

}  // namespace

GalleryCopy::Copy GalleryCopy::Of(const engine::Node& original) {
    GalleryRig::NodeMap nodes;
    Copy copy{CopyDrawing(original, nodes), false};
    // Needs the finished tree, as the map has to know every node before animation can be tied to
    // the copies.
    GalleryRig::CopyAnimation(original, *copy.root, nodes);
    // Asked before any box is added, since a box has a mesh renderer and would count as drawing.
    // The second call below relies on just that: one collider box is enough to skip the marker.
    if (Draws(*copy.root)) {
        return copy;
    }
    copy.standIns = true;
    ShowColliders(original, *copy.root);
    if (!Draws(*copy.root)) {
        // Raised by half its size, so a marker 0.3 high reaches from 0 to 0.3 and stands on the
        // root's origin.
        AddBox(*copy.root, "StandIn", {0.0f, kMarkerSize * 0.5f, 0.0f}, glm::vec3(kMarkerSize), kMarkerColor);
    }
    return copy;
}

// One particle system or line anywhere in the tree is enough, even when the template has meshes
// too.
bool GalleryCopy::HasEffects(const engine::Node& root) {
    return !AllOf<engine::ParticleSystem>(root).empty() || !AllOf<engine::LineRenderer>(root).empty();
}

}  // namespace app
