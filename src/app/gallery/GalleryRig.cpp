/*
 * Makes a gallery copy move and arms it. The original and its copy are walked in step, child by
 * child, and each animation component is copied to the matching node with its node handles
 * translated through the map. The map must already cover the whole tree, because a constraint may
 * name a node that the walk has not reached yet.
 */
#include "app/gallery/GalleryRig.h"

#include <memory>

#include "combat/WeaponMount.h"
#include "engine/anim/Animator.h"
#include "engine/anim/MultiAimConstraint.h"
#include "engine/anim/RigBuilder.h"
#include "engine/anim/TwoBoneIKConstraint.h"
#include "engine/scene/Node.h"
#include "engine/scene/TemplateCopy.h"

namespace app {

namespace {

// A node that is not in the map becomes null, so the copy never keeps a handle to one of the
// template's own nodes.
void Remap(engine::Handle<engine::Node>& handle, const GalleryRig::NodeMap& nodes) {
    const auto found = nodes.find(handle.Get());
    handle = found != nodes.end() ? found->second : nullptr;
}

// Component types not listed here are simply left out of the copy.
void CopyComponents(const engine::Node& original, engine::Node& copy, const GalleryRig::NodeMap& nodes) {
    for (std::size_t i = 0; i < original.ComponentCount(); ++i) {
        const engine::Component& component = original.ComponentAt(i);
        if (const auto* animator = dynamic_cast<const engine::Animator*>(&component)) {
            copy.AddComponent<engine::Animator>(*animator, engine::TemplateCopy{});
        } else if (const auto* rig = dynamic_cast<const engine::RigBuilder*>(&component)) {
            auto& copied = copy.AddComponent<engine::RigBuilder>(*rig, engine::TemplateCopy{});
            for (auto& layer : copied.layers) {
                Remap(layer.rig, nodes);
            }
        } else if (const auto* aim = dynamic_cast<const engine::MultiAimConstraint*>(&component)) {
            auto& copied = copy.AddComponent<engine::MultiAimConstraint>(*aim);
            Remap(copied.constrainedObject, nodes);
            for (auto& source : copied.sourceObjects) {
                Remap(source.object, nodes);
            }
        } else if (const auto* ik = dynamic_cast<const engine::TwoBoneIKConstraint*>(&component)) {
            auto& copied = copy.AddComponent<engine::TwoBoneIKConstraint>(*ik);
            for (engine::Handle<engine::Node>* handle :
                 {&copied.root, &copied.mid, &copied.tip, &copied.target, &copied.hint}) {
                Remap(*handle, nodes);
            }
        }
    }
}

}  // namespace

void GalleryRig::CopyAnimation(const engine::Node& original, engine::Node& copy, const NodeMap& nodes) {
    CopyComponents(original, copy, nodes);
    // Children are paired by index, so both trees must keep the same order; the walk stops at the
    // shorter list.
    for (std::size_t i = 0; i < original.ChildCount() && i < copy.ChildCount(); ++i) {
        CopyAnimation(original.Child(i), copy.Child(i), nodes);
    }
}

bool GalleryRig::MountWeapon(engine::Node& model, std::unique_ptr<engine::Node> weapon) {
    engine::Node* mount = model.FindInChildren("WeaponPoint", true);
    // The weapon was passed by value, so on failure it is destroyed here.
    if (mount == nullptr || weapon == nullptr) {
        return false;
    }
    // Taken before the move, which leaves the pointer null; the node itself lives on under the
    // mount.
    engine::Node& held = *weapon;
    // Read before the adoption, so that Seat is given the scale the weapon had on its own.
    const glm::vec3 scale = held.LocalScale();
    mount->AdoptChild(std::move(weapon));
    // The gallery's copy keeps only what draws, so the weapon's nodes are found by their names.
    Tarnwick::WeaponMount::Seat(held, scale);
    // Searched from the weapon and not from the model, so nodes of the same names elsewhere in the
    // body are not picked up.
    Tarnwick::WeaponMount::Grip(model, held.FindInChildren("LeftHandTarget", true),
                                held.FindInChildren("LeftHandHint", true));
    return true;
}

}  // namespace app
