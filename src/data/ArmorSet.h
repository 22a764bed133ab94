#pragma once

#include "engine/content/FieldList.h"
#include "engine/content/TemplateRef.h"

namespace Tarnwick {

// The armour of an armoured zombie kind: hit points of helmet and body armour, and the loose
// pieces thrown off when they break.
struct ArmorSet {
    engine::TemplateRef TorsoPhysics;
    engine::TemplateRef HeadPhysics;
    float HeadArmorHealth = 0.0f;
    float TorsoArmorHealth = 0.0f;

    static void DeclareFields(engine::FieldList<ArmorSet>& fields);
};

}  // namespace Tarnwick
