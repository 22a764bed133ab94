#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Node;
}

namespace Tarnwick {

// How the player's model holds a weapon, for the fight and the art review alike: the weapon sits in
// the right hand's mount and the left hand grips it through the rig's two-bone IK.
class WeaponMount {
public:
    // The weapon is a child of the mount already: its grip goes on the mount's origin and its barrel
    // along the mount's +Z (the mount is authored so that this points the gun where the body faces);
    // it keeps the template's own scale.
    static void Seat(engine::Node& weapon, const glm::vec3& templateScale);
    // Every two-bone IK below the model takes the weapon's grip as its target and the elbow's hint;
    // the rest of each constraint's settings stay as authored.
    static void Grip(engine::Node& model, engine::Node* leftHandTarget, engine::Node* leftHandHint);
};

}  // namespace Tarnwick
