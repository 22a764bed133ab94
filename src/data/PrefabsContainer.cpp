/*
 * Registers the templates shared by the whole game, each marked required, so one content file has
 * to supply the full set. A template added to the struct needs its own line here as well, or
 * content has no key to set it with.
 */
#include "data/PrefabsContainer.h"

namespace Tarnwick {

void PrefabsContainer::DeclareFields(engine::FieldList<PrefabsContainer>& fields) {
    fields.Add("CharacterContainer", &PrefabsContainer::CharacterContainer).Required();
    fields.Add("HealthbarContainer", &PrefabsContainer::HealthbarContainer).Required();
    fields.Add("EnemiesQueueLimiter", &PrefabsContainer::EnemiesQueueLimiter).Required();
    fields.Add("CurtainPrefab", &PrefabsContainer::CurtainPrefab).Required();
    fields.Add("BodyPartHead", &PrefabsContainer::BodyPartHead).Required();
    // The key is spelled BodyPartTosro, like the member, and content has to use the same letters.
    fields.Add("BodyPartTosro", &PrefabsContainer::BodyPartTosro).Required();
    fields.Add("AppearedHole", &PrefabsContainer::AppearedHole).Required();
    fields.Add("WeaponUIIcon", &PrefabsContainer::WeaponUIIcon).Required();
    fields.Add("MergeFX", &PrefabsContainer::MergeFX).Required();
    fields.Add("CharacterUpgradeFX", &PrefabsContainer::CharacterUpgradeFX).Required();
    fields.Add("FlyingMoneyPrefab", &PrefabsContainer::FlyingMoneyPrefab).Required();
}

}  // namespace Tarnwick
