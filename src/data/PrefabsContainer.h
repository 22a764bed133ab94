#pragma once

#include "engine/content/FieldList.h"
#include "engine/content/TemplateRef.h"

namespace Tarnwick {

// Templates shared by the whole game, each copied into the scene where a system needs it.
struct PrefabsContainer {
    engine::TemplateRef CharacterContainer;
    engine::TemplateRef HealthbarContainer;
    engine::TemplateRef EnemiesQueueLimiter;
    engine::TemplateRef CurtainPrefab;
    engine::TemplateRef BodyPartHead;
    engine::TemplateRef BodyPartTosro;
    engine::TemplateRef AppearedHole;
    engine::TemplateRef WeaponUIIcon;
    engine::TemplateRef MergeFX;
    engine::TemplateRef CharacterUpgradeFX;
    engine::TemplateRef FlyingMoneyPrefab;

    static void DeclareFields(engine::FieldList<PrefabsContainer>& fields);
};

}  // namespace Tarnwick
