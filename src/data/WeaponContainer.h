#pragma once

#include "engine/content/FieldList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace Tarnwick {

// On the root of every weapon template: the nodes of the model the character's rig and effects use.
// The model's origin is where the right hand holds it and its barrel runs along +Z.
class WeaponContainer : public engine::Component {
public:
    // Where the left hand grips the weapon.
    engine::Handle<engine::Node> LeftHandTarget;
    // Where the left elbow points while it grips.
    engine::Handle<engine::Node> LeftHandHint;
    // The muzzle: the bullet trails start here and the flash plays here.
    engine::Handle<engine::Node> ShootPoint;

    static void DeclareFields(engine::FieldList<WeaponContainer>& fields);
};

}  // namespace Tarnwick
