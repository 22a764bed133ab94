#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "data/WeaponType.h"
#include "engine/content/FieldList.h"
#include "engine/content/SpriteRef.h"
#include "engine/content/TemplateRef.h"

namespace Tarnwick {

// One weapon of the chain: its icon, its model and effects, and how it shoots.
class WeaponData {
public:
    WeaponType Type = WeaponType::Glock_17;
    engine::SpriteRef Sprite;
    // A template whose root carries the weapon model's WeaponContainer.
    engine::TemplateRef WeaponPrefab;
    engine::TemplateRef MuzzleParticlePrefab;
    engine::TemplateRef BulletTrail;
    float Damage = 10.0f;
    float DamageRandom = 4.0f;
    float RandomSpreadAngle = 0.2f;
    float ShootingRate = 1.0f;
    std::int32_t ShotFractionAmount = 1;
    // The name a player reads ("Desert Eagle"); the popup shows it under the weapon's picture.
    std::string DisplayName;
    bool IsHasRecoil = false;
    float RecoilWeaponPower = 1.0f;
    float RecoilAnimationPower = 0.0f;
    // The sound of each shot (a sound of audio/Sounds.json: the weapon's family), and one played a
    // moment after it (a shotgun's pump), if any.
    std::string ShotSound = "ShotPistol";
    std::string AfterShotSound;

    // The authoring label; no rule reads it.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Damage per second of fire when every pellet lands, before hit-zone factors: the measure by
    // which each weapon of the chain must beat the one before.
    float DamagePerSecond() const;

    static void DeclareFields(engine::FieldList<WeaponData>& fields);
    void Validate(const engine::JsonReader& source) const;

private:
    std::string _name;
};

}  // namespace Tarnwick
