#pragma once

#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "data/WeaponContainer.h"
#include "data/WeaponType.h"
#include "engine/anim/Animator.h"
#include "engine/anim/MultiAimConstraint.h"
#include "engine/anim/RigBuilder.h"
#include "engine/content/FieldList.h"
#include "engine/fx/LineRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/TemplateCopy.h"
#include "engine/time/Routine.h"

namespace Tarnwick {

struct GameConfigs;
class WeaponData;

// The visible half of the player character, on its animated model: the animator's parameters and
// the rig's weights for each pose, the weapon in the right hand with the left hand on its grip, the
// body and gun arm aimed at the aim target, and the per-shot effects (trigger, recoil, muzzle flash,
// bullet trails).
class PlayerSkin : public engine::Component {
public:
    static constexpr float kPoseTweenSeconds = 0.3f;

    PlayerSkin();
    PlayerSkin(const PlayerSkin& original, engine::TemplateCopy);
    static void DeclareFields(engine::FieldList<PlayerSkin>& fields);

    void Init(const GameConfigs& gameConfigs);
    // Replaces the weapon held; a type without a usable template leaves the hands empty and says so.
    void CreateWeapon(WeaponType type);
    void PlayIdle(bool continuous);
    void PlayRunning();
    // Nothing at all while the shooting pose is on already.
    void PlayShooting();
    void PlayDead();
    void PlayFire();
    void CreateBulletTrail(const glm::vec3& endPosition);
    void SetAimTarget(engine::Node& target);

    WeaponType GetCurrentWeaponType() const { return _currentWeaponType; }
    const WeaponContainer* CurrentWeapon() const { return _createdWeapon.Get(); }
    engine::Node* WeaponChildPoint() const { return _weaponChildPoint.Get(); }
    float BodyAimWeight() const { return _bodyAim ? _bodyAim->weight : 0.0f; }
    float RightHandAimWeight() const { return _rightHandAim ? _rightHandAim->weight : 0.0f; }
    bool IsAimLayerActive() const;
    std::size_t TrailCount() const { return _createdLines.size(); }
    // How well the weapon is held: metres from the left hand to the grip, and degrees between the
    // barrel and the line to the aim target. Null without a weapon.
    float LeftHandError() const;
    float AimError() const;

protected:
    void Update() override;

private:
    void TweenWeight(engine::Handle<engine::MultiAimConstraint> constraint, float to);
    void GripWeapon(const WeaponContainer& weapon);
    engine::Routine Recoil(float power);
    void FadeTrails(float deltaTime);

    // --- authored ---
    engine::Handle<engine::Node> _weaponChildPoint;
    engine::Handle<engine::MultiAimConstraint> _bodyAim;
    engine::Handle<engine::MultiAimConstraint> _rightHandAim;

    std::int32_t _isRunningId = 0;
    std::int32_t _isShootingId = 0;
    std::int32_t _isDeadId = 0;
    std::int32_t _firingTriggerId = 0;
    std::int32_t _firingRecoilPowerId = 0;
    std::vector<engine::Handle<engine::LineRenderer>> _createdLines;
    engine::Handle<WeaponContainer> _createdWeapon;
    engine::Handle<engine::RigBuilder> _rigBuilder;
    engine::Handle<engine::Animator> _animator;
    const GameConfigs* _gameConfigs = nullptr;
    const WeaponData* _currentWeaponData = nullptr;
    engine::RoutineHandle _recoilRoutine;
    engine::Handle<engine::Node> _currentAimTarget;
    glm::quat _defaultWeaponPointRotation{1.0f, 0.0f, 0.0f, 0.0f};
    WeaponType _currentWeaponType = WeaponType::None;
    float _defaultBodyAimWeight = 1.0f;
};

}  // namespace Tarnwick
