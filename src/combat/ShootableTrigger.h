#pragma once

#include "combat/BodyPart.h"
#include "engine/content/FieldList.h"
#include "engine/scene/Component.h"

namespace Tarnwick {

// A hit zone: sits on a trigger collider in the shoot-trigger layer and says which part of its
// owner the collider covers. Limb zones are authored in the zombie models with `Other`; the head
// and torso zones come from their own templates.
class ShootableTrigger : public engine::Component {
public:
    Tarnwick::BodyPart BodyPart = Tarnwick::BodyPart::Other;

    static void DeclareFields(engine::FieldList<ShootableTrigger>& fields);
};

}  // namespace Tarnwick
