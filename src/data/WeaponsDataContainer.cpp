/*
 * Looks up weapons by type, finds the next one in the merge chain and checks the authored list.
 * The lookups build on GetWeaponData, which scans from the front, so the first entry of a type
 * decides its place in the chain. Validate reports through the reader and changes nothing in the
 * list.
 */
#include "data/WeaponsDataContainer.h"

#include <algorithm>
#include <array>
#include <string>

#include <fmt/format.h>

namespace Tarnwick {
namespace {

std::string Quoted(WeaponType type) {
    return fmt::format("\"{}\"", engine::NameOf(type));
}

}  // namespace

const WeaponData* WeaponsDataContainer::GetWeaponData(WeaponType type) const {
    auto found = std::find_if(_weapons.begin(), _weapons.end(),
                              [type](const WeaponData& weapon) { return weapon.Type == type; });
    // The pointer aims into _weapons, so it lasts only as long as that vector is left alone.
    return found == _weapons.end() ? nullptr : &*found;
}

const engine::TemplateRef* WeaponsDataContainer::GetWeaponPrefab(WeaponType type) const {
    const WeaponData* weapon = GetWeaponData(type);
    return weapon == nullptr ? nullptr : &weapon->WeaponPrefab;
}

// Also true for an empty list or a type with no entry, where GetNewUpgradeWeaponType still yields
// None.
bool WeaponsDataContainer::IsNotLastWeaponType(WeaponType type) const {
    return _weapons.empty() || _weapons.back().Type != type;
}

WeaponType WeaponsDataContainer::GetNewUpgradeWeaponType(WeaponType oldWeaponType) const {
    const WeaponData* weapon = GetWeaponData(oldWeaponType);
    // The address comparison works because GetWeaponData returns a pointer into this vector. It
    // also guarantees that weapon + 1 below exists, and back() is reached only when an entry was
    // found.
    if (weapon == nullptr || weapon == &_weapons.back()) {
        return WeaponType::None;
    }
    return (weapon + 1)->Type;
}

void WeaponsDataContainer::DeclareFields(engine::FieldList<WeaponsDataContainer>& fields) {
    fields.Add("_weapons", &WeaponsDataContainer::_weapons).Required();
}

void WeaponsDataContainer::Validate(const engine::JsonReader& source) const {
    const engine::JsonReader list = source.Field("_weapons");
    std::array<bool, kWeaponTypeCount> seen{};
    bool isReportedOutOfOrder = false;
    for (std::size_t i = 0; i < _weapons.size(); ++i) {
        const WeaponType type = _weapons[i].Type;
        const engine::JsonReader typeField = list.Element(i).Field("Type");
        // Must come before the lookup in seen: None is 15, one past the last index of that array.
        if (type == WeaponType::None) {
            typeField.Error("None is not a weapon");
            continue;
        }
        const auto number = static_cast<std::size_t>(type);
        if (seen[number]) {
            typeField.Warning(fmt::format("duplicate WeaponType {}: the first entry wins", Quoted(type)));
            continue;
        }
        seen[number] = true;
        // Reported once, because one missing or extra entry shifts all that follow: without
        // DEagle, SawedGun (2) sits at index 1 and every later weapon is off by one too.
        if (number != i && !isReportedOutOfOrder) {
            typeField.Warning("out of enum order: merging follows the list, better-weapon checks the enum");
            isReportedOutOfOrder = true;
        }
    }
    for (int number = 0; number < kWeaponTypeCount; ++number) {
        if (!seen[static_cast<std::size_t>(number)]) {
            list.Error(fmt::format("no entry for WeaponType {}", Quoted(static_cast<WeaponType>(number))));
        }
    }
}

}  // namespace Tarnwick
