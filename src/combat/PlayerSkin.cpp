#include "combat/PlayerSkin.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "combat/WeaponMount.h"
#include "data/GameConfigs.h"
#include "data/WeaponData.h"
#include "data/WeaponsDataContainer.h"
#include "engine/anim/TwoBoneIKConstraint.h"
#include "engine/content/RuntimeContent.h"
#include "engine/math/Quaternions.h"
#include "engine/math/Vectors.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "framework/log/A.h"

namespace Tarnwick {

namespace {

constexpr std::string_view kSender = "[PlayerSkin]";
// A trail's end narrows by a seventh of a unit a second.
constexpr float kTrailFadeSeconds = 7.0f;
constexpr std::size_t kTrailCapacity = 40;

engine::TwoBoneIKConstraint* LeftHandIK(const engine::Node& model) {
    return model.GetComponentInChildren<engine::TwoBoneIKConstraint>(true);
}

}  // namespace

PlayerSkin::PlayerSkin()
    : _isRunningId(engine::Animator::StringToHash("IsRunning")),
      _isShootingId(engine::Animator::StringToHash("IsShooting")),
      _isDeadId(engine::Animator::StringToHash("IsDead")),
      _firingTriggerId(engine::Animator::StringToHash("FiringTrigger")),
      _firingRecoilPowerId(engine::Animator::StringToHash("FiringRecoilAnimationPower")) {
    _createdLines.reserve(kTrailCapacity);
}

PlayerSkin::PlayerSkin(const PlayerSkin& original, engine::TemplateCopy) : PlayerSkin() {
    engine::FieldsOf<PlayerSkin>().Copy(original, *this);
}

void PlayerSkin::DeclareFields(engine::FieldList<PlayerSkin>& fields) {
    fields.Add("_weaponChildPoint", &PlayerSkin::_weaponChildPoint).Required();
    fields.Add("_bodyAim", &PlayerSkin::_bodyAim).Required();
    fields.Add("_rightHandAim", &PlayerSkin::_rightHandAim).Required();
}

void PlayerSkin::Init(const GameConfigs& gameConfigs) {
    _gameConfigs = &gameConfigs;
    _animator = engine::Handle<engine::Animator>(GetNode().GetComponent<engine::Animator>());
    _rigBuilder = engine::Handle<engine::RigBuilder>(GetNode().GetComponent<engine::RigBuilder>());
    if (_weaponChildPoint) {
        _defaultWeaponPointRotation = _weaponChildPoint->LocalRotation();
    }
    if (_bodyAim) {
        _defaultBodyAimWeight = _bodyAim->weight;
    }
}

void PlayerSkin::CreateWeapon(WeaponType type) {
    if (_createdWeapon) {
        _createdWeapon->GetNode().Destroy();
        _createdWeapon = nullptr;
    }
    const WeaponsDataContainer* weapons = _gameConfigs->WeaponsDataContainer.Get();
    const engine::TemplateRef* prefab = weapons != nullptr ? weapons->GetWeaponPrefab(type) : nullptr;
    if (prefab == nullptr || !_weaponChildPoint) {
        Loom::A::Error(fmt::format("Weapon {} has no template to put in the hands.", static_cast<int>(type)),
                       kSender);
        return;
    }
    auto instance = GetEngine()->Content()->Instantiate(*prefab, _weaponChildPoint.Get());
    if (!instance) {
        Loom::A::Error(instance.Error(), kSender);
        return;
    }
    engine::Node& weapon = *instance;
    WeaponMount::Seat(weapon, weapon.LocalScale());
    _createdWeapon = engine::Handle<WeaponContainer>(weapon.GetComponent<WeaponContainer>());
    _currentWeaponData = weapons->GetWeaponData(type);
    _currentWeaponType = type;
    if (_createdWeapon) {
        GripWeapon(*_createdWeapon);
    }
    if (_animator && _currentWeaponData != nullptr) {
        _animator->SetFloat(_firingRecoilPowerId, _currentWeaponData->RecoilAnimationPower);
    }
}

void PlayerSkin::GripWeapon(const WeaponContainer& weapon) {
    WeaponMount::Grip(GetNode(), weapon.LeftHandTarget.Get(), weapon.LeftHandHint.Get());
    if (_rigBuilder) {
        _rigBuilder->Build();
    }
}

void PlayerSkin::SetAimTarget(engine::Node& target) {
    if (_currentAimTarget.Get() == &target) {
        return;
    }
    _currentAimTarget = engine::Handle<engine::Node>(&target);
    std::vector<engine::MultiAimConstraint*> aims;
    GetNode().GetComponentsInChildren(aims, true);
    for (engine::MultiAimConstraint* aim : aims) {
        aim->SetSource(0, &target, 1.0f);
    }
    if (_rigBuilder) {
        _rigBuilder->Build();
    }
}

// Fire and forget: a newer tween of the same weight simply writes after this one.
void PlayerSkin::TweenWeight(engine::Handle<engine::MultiAimConstraint> constraint, float to) {
    if (!constraint) {
        return;
    }
    GetEngine()->Tweens().Value(*this, constraint->weight, to, kPoseTweenSeconds, [constraint](float weight) {
        if (constraint) {
            constraint->weight = weight;
        }
    });
}

void PlayerSkin::PlayIdle(bool continuous) {
    if (_animator) {
        _animator->SetBool(_isRunningId, false);
        _animator->SetBool(_isShootingId, false);
    }
    if (!continuous) {
        if (_rigBuilder) {
            _rigBuilder->SetLayerActive(0, false);
        }
        return;
    }
    TweenWeight(_bodyAim, 0.0f);
    TweenWeight(_rightHandAim, 0.0f);
}

void PlayerSkin::PlayRunning() {
    if (_animator) {
        _animator->SetBool(_isRunningId, true);
        _animator->SetBool(_isShootingId, false);
    }
    TweenWeight(_bodyAim, 0.0f);
    TweenWeight(_rightHandAim, 0.0f);
}

void PlayerSkin::PlayShooting() {
    if (_animator && _animator->GetBool(_isShootingId)) {
        return;
    }
    if (_animator) {
        _animator->SetBool(_isRunningId, false);
        _animator->SetBool(_isShootingId, true);
    }
    if (_rigBuilder) {
        _rigBuilder->SetLayerActive(0, true);
    }
    if (_bodyAim) {
        _bodyAim->weight = 0.0f;
    }
    if (_rightHandAim) {
        _rightHandAim->weight = 0.0f;
    }
    TweenWeight(_bodyAim, _defaultBodyAimWeight);
    TweenWeight(_rightHandAim, 1.0f);
}

void PlayerSkin::PlayDead() {
    if (_animator) {
        _animator->SetBool(_isDeadId, true);
    }
    if (_rigBuilder) {
        _rigBuilder->SetLayerActive(0, false);
    }
}

bool PlayerSkin::IsAimLayerActive() const {
    return _rigBuilder && !_rigBuilder->layers.empty() && _rigBuilder->layers.front().active;
}

void PlayerSkin::PlayFire() {
    if (_animator) {
        _animator->SetTrigger(_firingTriggerId);
    }
    if (_currentWeaponData == nullptr) {
        return;
    }
    if (_currentWeaponData->IsHasRecoil) {
        _recoilRoutine.Stop();
        _recoilRoutine = StartRoutine(Recoil(_currentWeaponData->RecoilWeaponPower));
    }
    if (!_createdWeapon || !_createdWeapon->ShootPoint || _currentWeaponData->MuzzleParticlePrefab.IsEmpty()) {
        return;
    }
    const engine::Node& muzzle = *_createdWeapon->ShootPoint;
    auto flash = GetEngine()->Content()->Instantiate(_currentWeaponData->MuzzleParticlePrefab, muzzle.Position(),
                                                     engine::Quaternions::LookRotation(-muzzle.Forward()));
    if (!flash) {
        Loom::A::Error(flash.Error(), kSender);
    }
}

// The last pose written is the curve's just past 1, so a curve ending at 0 returns the gun to rest.
engine::Routine PlayerSkin::Recoil(float power) {
    const float duration = std::max(_gameConfigs->WeaponRecoilDuration, 1e-4f);
    float t = 0.0f;
    while (t <= 1.0f) {
        t += GetEngine()->GetTime().DeltaTime() / duration;
        if (_weaponChildPoint) {
            const float kick = _gameConfigs->WeaponRecoilCurve.Evaluate(t) * power;
            _weaponChildPoint->SetLocalRotation(engine::Quaternions::AngleAxis(-kick, engine::Vectors::kRight) *
                                                _defaultWeaponPointRotation);
        }
        co_await engine::WaitFrame{};
    }
}

void PlayerSkin::CreateBulletTrail(const glm::vec3& endPosition) {
    if (_currentWeaponData == nullptr || _currentWeaponData->BulletTrail.IsEmpty() || !_createdWeapon ||
        !_createdWeapon->ShootPoint) {
        return;
    }
    auto trail = GetEngine()->Content()->Instantiate(_currentWeaponData->BulletTrail);
    if (!trail) {
        Loom::A::Error(trail.Error(), kSender);
        return;
    }
    engine::LineRenderer* line = trail->GetComponent<engine::LineRenderer>();
    if (line == nullptr) {
        trail->Destroy();
        return;
    }
    line->SetPosition(0, _createdWeapon->ShootPoint->Position());
    line->SetPosition(1, endPosition);
    _createdLines.emplace_back(line);
}

void PlayerSkin::Update() {
    FadeTrails(GetEngine()->GetTime().DeltaTime());
}

// One trail goes per frame at most: the pass ends at the first one used up.
void PlayerSkin::FadeTrails(float deltaTime) {
    for (auto it = _createdLines.begin(); it != _createdLines.end(); ++it) {
        engine::LineRenderer* line = it->Get();
        if (line == nullptr) {
            _createdLines.erase(it);
            return;
        }
        line->endWidth -= deltaTime / kTrailFadeSeconds;
        if (line->endWidth <= 0.0f) {
            line->GetNode().Destroy();
            _createdLines.erase(it);
            return;
        }
    }
}

float PlayerSkin::LeftHandError() const {
    const engine::TwoBoneIKConstraint* ik = LeftHandIK(GetNode());
    if (!_createdWeapon || !_createdWeapon->LeftHandTarget || ik == nullptr || !ik->tip) {
        return 0.0f;
    }
    return glm::length(ik->tip->Position() - _createdWeapon->LeftHandTarget->Position());
}

float PlayerSkin::AimError() const {
    if (!_createdWeapon || !_currentAimTarget) {
        return 0.0f;
    }
    const engine::Node& weapon = _createdWeapon->GetNode();
    const glm::vec3 toward = _currentAimTarget->Position() - weapon.Position();
    const glm::vec3 forward = weapon.Rotation() * engine::Vectors::kForward;
    if (glm::length(toward) < 1e-6f) {
        return 0.0f;
    }
    const float cosine = glm::dot(glm::normalize(forward), glm::normalize(toward));
    return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

}  // namespace Tarnwick
