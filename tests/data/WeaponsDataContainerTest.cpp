/*
 * Checks how a weapon list answers lookups by type: the record, its prefab, the next upgrade and
 * whether a type is the last. Entry builds a record with a recognisable prefab path, and
 * StandardList strings one record per type into a container. The tests then probe that full list,
 * a short list with a duplicate, and a record left at its defaults.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/WeaponsDataContainer.h"

namespace Tarnwick {
namespace {

WeaponData Entry(WeaponType type, float damage = 10.0f) {
    WeaponData weapon;
    weapon.Type = type;
    weapon.Damage = damage;
    // The path is built from the type's name, so UZI gives templates/weapons/UZI.json, which a
    // test below compares literally.
    weapon.WeaponPrefab.Path = "templates/weapons/" + std::string(engine::NameOf(type)) + ".json";
    return weapon;
}

// Adds the types in enum order, so here the upgrade chain and the enum agree.
WeaponsDataContainer StandardList() {
    std::vector<WeaponData> weapons;
    for (int type = 0; type < kWeaponTypeCount; ++type) {
        weapons.push_back(Entry(static_cast<WeaponType>(type)));
    }
    return WeaponsDataContainer(std::move(weapons));
}

TEST(WeaponsDataContainerTest, FollowsTheChainOfTheStandardList) {
    const WeaponsDataContainer weapons = StandardList();
    struct Case {
        WeaponType Type;
        WeaponType Next;
        bool IsNotLast;
    };
    // None is the odd case: it has no next type, yet it counts as not last because it is not the
    // type at the end of the list. A true IsNotLastWeaponType therefore does not promise an
    // upgrade.
    const Case cases[] = {
        {WeaponType::Glock_17, WeaponType::DEagle, true},
        {WeaponType::PKM, WeaponType::M200, true},
        {WeaponType::M200, WeaponType::None, false},
        {WeaponType::None, WeaponType::None, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::NameOf(c.Type));
        EXPECT_EQ(weapons.GetNewUpgradeWeaponType(c.Type), c.Next);
        EXPECT_EQ(weapons.IsNotLastWeaponType(c.Type), c.IsNotLast);
    }
    EXPECT_EQ(weapons.GetWeaponData(WeaponType::None), nullptr);
    EXPECT_EQ(weapons.GetWeaponPrefab(WeaponType::None), nullptr);
    ASSERT_NE(weapons.GetWeaponPrefab(WeaponType::UZI), nullptr);
    EXPECT_EQ(weapons.GetWeaponPrefab(WeaponType::UZI)->Path, "templates/weapons/UZI.json");
}

// The chain follows the list, not the enum: with a duplicate, every lookup uses the first entry.
TEST(WeaponsDataContainerTest, UsesTheFirstOfDuplicatedEntries) {
    // The differing damages, 1 and 2, show which Glock_17 entry a lookup found.
    const WeaponsDataContainer weapons({Entry(WeaponType::Glock_17, 1.0f), Entry(WeaponType::SawedGun),
                                        Entry(WeaponType::Glock_17, 2.0f), Entry(WeaponType::MP5)});

    ASSERT_NE(weapons.GetWeaponData(WeaponType::Glock_17), nullptr);
    EXPECT_EQ(weapons.GetWeaponData(WeaponType::Glock_17)->Damage, 1.0f);
    // Compares addresses, not contents: the lookup must point into the container's own list, not
    // at a copy.
    EXPECT_EQ(weapons.GetWeaponPrefab(WeaponType::Glock_17), &weapons.Weapons()[0].WeaponPrefab);
    EXPECT_EQ(weapons.GetNewUpgradeWeaponType(WeaponType::Glock_17), WeaponType::SawedGun);
    // DEagle is not in this list, so it has no upgrade even though the enum has types after it.
    EXPECT_EQ(weapons.GetNewUpgradeWeaponType(WeaponType::DEagle), WeaponType::None);
    EXPECT_FALSE(weapons.IsNotLastWeaponType(WeaponType::MP5));
}

TEST(WeaponsDataContainerTest, NewRecordsCarryTheAuthoringDefaults) {
    const WeaponData weapon;

    EXPECT_EQ(weapon.Damage, 10.0f);
    EXPECT_EQ(weapon.DamageRandom, 4.0f);
    EXPECT_EQ(weapon.RandomSpreadAngle, 0.2f);
    EXPECT_EQ(weapon.ShootingRate, 1.0f);
    EXPECT_EQ(weapon.ShotFractionAmount, 1);
    EXPECT_EQ(weapon.RecoilWeaponPower, 1.0f);
    EXPECT_FALSE(weapon.IsHasRecoil);
}

}  // namespace
}  // namespace Tarnwick
