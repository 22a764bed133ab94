#pragma once

#include <glm/vec3.hpp>

#include "combat/BodyPart.h"
#include "combat/IShootable.h"
#include "engine/content/FieldList.h"
#include "engine/events/ResultEvent.h"
#include "engine/scene/Component.h"

namespace Tarnwick {

// A hit zone: sits on a trigger collider in the shoot-trigger layer and says which part of its
// owner the collider covers. Limb zones are authored in the zombie models with `Other`; the head
// and torso zones come from their own templates. The owner hears the hits through `OnDamaged`.
class ShootableTrigger : public engine::Component, public IShootable {
public:
    Tarnwick::BodyPart BodyPart = Tarnwick::BodyPart::Other;

    // Raised by every hit with the hit's own arguments; the answer says whether it killed.
    engine::ResultEvent<bool, float, glm::vec3, Tarnwick::BodyPart> OnDamaged;

    bool DealDamage(float damage, const glm::vec3& hitPoint, Tarnwick::BodyPart bodyPart) override;
    Tarnwick::BodyPart GetBodyPartType() const override { return BodyPart; }

    static void DeclareFields(engine::FieldList<ShootableTrigger>& fields);
};

}  // namespace Tarnwick
