#pragma once

#include "combat/BodyPart.h"
#include "data/ArmorSet.h"
#include "engine/content/FieldList.h"
#include "engine/content/RecordRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace Tarnwick {

class EnemyController;

// The optional armour of a zombie, on its root: which pieces it wears and how strong they are.
// The pieces themselves are nodes of the zombie's model named "Helmet" and "Armor"; a level turns
// them on or off per zombie by overriding the two flags. A piece breaks once and flies off.
class ArmorData : public engine::Component {
public:
    static constexpr float kLooseLifetime = 6.0f;

    bool IsArmoredHead = false;
    bool IsArmoredTorso = false;

    const engine::RecordRef<ArmorSet>& GetArmorSet() const { return _armorSet; }

    // Finds the worn models in the zombie's (chosen) skin, shows the worn ones, fills their health.
    void CreateArmor(EnemyController& owner);
    // True when a worn piece on that part took the hit (the breaking hit included).
    bool DealDamage(float damage, BodyPart bodyPart);

    float HeadArmorHealth() const { return _headArmorHealth; }
    float TorsoArmorHealth() const { return _torsoArmorHealth; }

    static void DeclareFields(engine::FieldList<ArmorData>& fields);

private:
    void BreakPiece(engine::Node* worn, const engine::TemplateRef& loose);

    engine::RecordRef<ArmorSet> _armorSet;
    engine::Handle<engine::Node> _oldHeadArmor;
    engine::Handle<engine::Node> _oldTorsoArmor;
    float _headArmorHealth = 0.0f;
    float _torsoArmorHealth = 0.0f;
};

}  // namespace Tarnwick
