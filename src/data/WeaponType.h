#pragma once

#include <array>
#include <cstdint>

#include "engine/content/EnumNames.h"

namespace Tarnwick {

// The weapons in order of power: a better weapon always has a larger number, and merging follows
// the weapon list (WeaponsDataContainer), which ships in this order. Saved cells store the number.
enum class WeaponType : std::int32_t {
    Glock_17 = 0,
    DEagle = 1,
    SawedGun = 2,
    SPAS12 = 3,
    MP5 = 4,
    UZI = 5,
    P90 = 6,
    AK12 = 7,
    AA12 = 8,
    Famas = 9,
    G3A4 = 10,
    M4_8 = 11,
    M240 = 12,
    PKM = 13,
    M200 = 14,
    // No weapon: an empty merge cell and the end of the weapon chain.
    None = 15,
};

inline constexpr int kWeaponTypeCount = 15;

inline constexpr std::array<engine::EnumName<WeaponType>, 16> kWeaponTypeNames{{
    {WeaponType::Glock_17, "Glock_17"},
    {WeaponType::DEagle, "DEagle"},
    {WeaponType::SawedGun, "SawedGun"},
    {WeaponType::SPAS12, "SPAS12"},
    {WeaponType::MP5, "MP5"},
    {WeaponType::UZI, "UZI"},
    {WeaponType::P90, "P90"},
    {WeaponType::AK12, "AK12"},
    {WeaponType::AA12, "AA12"},
    {WeaponType::Famas, "Famas"},
    {WeaponType::G3A4, "G3A4"},
    {WeaponType::M4_8, "M4_8"},
    {WeaponType::M240, "M240"},
    {WeaponType::PKM, "PKM"},
    {WeaponType::M200, "M200"},
    {WeaponType::None, "None"},
}};

constexpr engine::EnumNameTable<WeaponType> EnumNames(WeaponType) {
    return {"WeaponType", kWeaponTypeNames};
}

}  // namespace Tarnwick
