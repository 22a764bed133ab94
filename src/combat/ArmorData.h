#pragma once

#include "data/ArmorSet.h"
#include "engine/content/FieldList.h"
#include "engine/content/RecordRef.h"
#include "engine/scene/Component.h"

namespace Tarnwick {

// The optional armour of a zombie, on its root: which pieces it wears and how strong they are.
// The pieces themselves are nodes of the zombie's model named "Helmet" and "Armor"; a level turns
// them on or off per zombie by overriding the two flags.
class ArmorData : public engine::Component {
public:
    bool IsArmoredHead = false;
    bool IsArmoredTorso = false;

    const engine::RecordRef<ArmorSet>& GetArmorSet() const { return _armorSet; }

    static void DeclareFields(engine::FieldList<ArmorData>& fields);

private:
    engine::RecordRef<ArmorSet> _armorSet;
};

}  // namespace Tarnwick
