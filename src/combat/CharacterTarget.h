#pragma once

#include "combat/IShooter.h"
#include "combat/IZombieTarget.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace Tarnwick {

struct BetweenStatesData;

// The player character as the fight reaches it through the shared record: what the zombies walk
// to and hurt, and what the shooting state turns and fires. A level without a character (a test's
// set-up without one) fights with a bare node on the current stage's end point instead: the
// zombies walk there, their blows land on nobody but are counted, and the shots leave from there.
class CharacterTarget : public IZombieTarget, public IShooter {
public:
    explicit CharacterTarget(BetweenStatesData& data) : _data(data) {}

    glm::vec3 Position() const override;
    void TakeDamage(float damage, bool isExplosion) override;
    WeaponType CurrentWeaponType() const override;

    engine::Node* Body() override;
    engine::Node* AimTarget() override;
    void SetShootingState() override;
    void SetAimTarget(engine::Node& target) override;
    void PlayFiringAnimation() override;
    void CreateBulletTrail(const glm::vec3& endPosition) override;

    // Damage dealt while no character stood there.
    float UnclaimedDamage() const { return _unclaimedDamage; }

private:
    engine::Node* CurrentEndPoint() const;

    BetweenStatesData& _data;
    engine::Handle<engine::Node> _standIn;
    engine::Handle<engine::Node> _aimTarget;
    float _unclaimedDamage = 0.0f;
};

}  // namespace Tarnwick
