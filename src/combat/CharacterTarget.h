#pragma once

#include "combat/IZombieTarget.h"

namespace Tarnwick {

struct BetweenStatesData;

// The player as the zombies reach it through the shared record. The character stands on the
// current stage's end point, so while a level has no character that point stands in for it: the
// zombies walk there, and their blows land on nobody but are counted.
class CharacterTarget : public IZombieTarget {
public:
    explicit CharacterTarget(BetweenStatesData& data) : _data(data) {}

    glm::vec3 Position() const override;
    void TakeDamage(float damage, bool isExplosion) override;
    WeaponType CurrentWeaponType() const override;

    // Damage dealt while no character stood there.
    float UnclaimedDamage() const { return _unclaimedDamage; }

private:
    BetweenStatesData& _data;
    float _unclaimedDamage = 0.0f;
};

}  // namespace Tarnwick
