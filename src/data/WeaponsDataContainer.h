#pragma once

#include <utility>
#include <vector>

#include "data/WeaponData.h"
#include "data/WeaponType.h"
#include "engine/content/FieldList.h"
#include "engine/content/TemplateRef.h"

namespace Tarnwick {

// The weapon chain. Merging two icons of entry i yields the type of entry i + 1, so the list order
// is the merge order; which weapon is better is decided by the enum's numbers instead. Both agree
// only when the list holds one entry per type in enum order, which loading checks.
class WeaponsDataContainer {
public:
    WeaponsDataContainer() = default;
    explicit WeaponsDataContainer(std::vector<WeaponData> weapons) : _weapons(std::move(weapons)) {}

    const std::vector<WeaponData>& Weapons() const { return _weapons; }

    // The first entry of that type; nothing when no entry matches (always for None).
    const WeaponData* GetWeaponData(WeaponType type) const;
    const engine::TemplateRef* GetWeaponPrefab(WeaponType type) const;
    // False only for the type of the list's last entry: two icons of the last type cannot merge.
    bool IsNotLastWeaponType(WeaponType type) const;
    // The type after the first entry of `oldWeaponType`; None at the end of the chain or when the
    // type has no entry.
    WeaponType GetNewUpgradeWeaponType(WeaponType oldWeaponType) const;

    static void DeclareFields(engine::FieldList<WeaponsDataContainer>& fields);
    void Validate(const engine::JsonReader& source) const;

private:
    std::vector<WeaponData> _weapons;
};

}  // namespace Tarnwick
