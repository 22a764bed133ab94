/*
 * Binds a weapon's settings to their content keys, checks some of them and works out the damage
 * per second. Validate reports under the same key names that DeclareFields registers, so a renamed
 * key has to change in both. ShootingRate is the time between shots, so a smaller value fires
 * faster.
 */
#include "data/WeaponData.h"

namespace Tarnwick {

// With 8 damage, 6 rays and 0.8 seconds between shots the result is 8 * 6 / 0.8 = 60. DamageRandom
// is left out, and a rate of 0 or less gives 0 instead of dividing by it.
float WeaponData::DamagePerSecond() const {
    if (ShootingRate <= 0.0f) {
        return 0.0f;
    }
    return Damage * static_cast<float>(ShotFractionAmount) / ShootingRate;
}

void WeaponData::DeclareFields(engine::FieldList<WeaponData>& fields) {
    fields.Add("_name", &WeaponData::_name);
    fields.Add("Type", &WeaponData::Type).Required();
    fields.Add("DisplayName", &WeaponData::DisplayName).Required();
    fields.Add("Sprite", &WeaponData::Sprite).Required();
    fields.Add("WeaponPrefab", &WeaponData::WeaponPrefab).Required();
    fields.Add("MuzzleParticlePrefab", &WeaponData::MuzzleParticlePrefab).Required();
    fields.Add("BulletTrail", &WeaponData::BulletTrail).Required();
    fields.Add("Damage", &WeaponData::Damage);
    fields.Add("DamageRandom", &WeaponData::DamageRandom);
    fields.Add("RandomSpreadAngle", &WeaponData::RandomSpreadAngle);
    fields.Add("ShootingRate", &WeaponData::ShootingRate).Range(0.01, 10, "seconds between shots");
    fields.Add("ShotFractionAmount", &WeaponData::ShotFractionAmount);
    fields.Add("IsHasRecoil", &WeaponData::IsHasRecoil);
    fields.Add("RecoilWeaponPower", &WeaponData::RecoilWeaponPower);
    fields.Add("RecoilAnimationPower", &WeaponData::RecoilAnimationPower);
    fields.Add("ShotSound", &WeaponData::ShotSound);
    fields.Add("AfterShotSound", &WeaponData::AfterShotSound);
}

void WeaponData::Validate(const engine::JsonReader& source) const {
    if (ShootingRate <= 0.0f) {
        source.Field("ShootingRate").Error("the time between shots must be above 0");
    }
    if (ShotFractionAmount < 1) {
        source.Field("ShotFractionAmount").Error("a shot fires at least one ray");
    }
    // A warning, unlike the two errors above; 0 and 1 themselves pass.
    if (RecoilAnimationPower < 0.0f || RecoilAnimationPower > 1.0f) {
        source.Field("RecoilAnimationPower").Warning("the animation expects a value in 0..1");
    }
}

}  // namespace Tarnwick
