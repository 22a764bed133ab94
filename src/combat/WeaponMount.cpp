/*
 * Puts a held weapon at its parent's origin and points the model's two-bone IK constraints at the
 * given left-hand nodes.
 */
#include "combat/WeaponMount.h"

#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/TwoBoneIKConstraint.h"
#include "engine/scene/Node.h"

namespace Tarnwick {

void WeaponMount::Seat(engine::Node& weapon, const glm::vec3& templateScale) {
    // The quaternion takes w first, so this is no rotation.
    weapon.SetLocalPose(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    weapon.SetLocalScale(templateScale);
}

void WeaponMount::Grip(engine::Node& model, engine::Node* leftHandTarget, engine::Node* leftHandHint) {
    std::vector<engine::TwoBoneIKConstraint*> hands;
    model.GetComponentsInChildren(hands, true);
    for (engine::TwoBoneIKConstraint* hand : hands) {
        // Written even when null, which replaces the previous weapon's target.
        hand->target = leftHandTarget;
        hand->hint = leftHandHint;
    }
}

}  // namespace Tarnwick
