#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "combat/BodyPart.h"
#include "combat/CloseFade.h"
#include "combat/HealthbarContainer.h"
#include "data/EnemyConfigs.h"
#include "engine/anim/Animator.h"
#include "engine/content/FieldList.h"
#include "engine/content/RecordRef.h"
#include "engine/content/TemplateRef.h"
#include "engine/events/Subscription.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/scene/TemplateCopy.h"
#include "engine/time/Routine.h"

namespace Tarnwick {

class ArmorData;
class IGlobalFlow;
class IZombieTarget;
class ShootableTrigger;
class UIRootCanvas;
struct GameConfigs;
struct SaveBox;

// One zombie, on the root of its template next to its navigation agent. Every zombie of a level is
// placed in the level scene; the level set-up initialises and hides it, and the wave controller
// wakes it up: it rises out of a hole, walks to the player, stops short and hits on a timer (an
// explosive one bursts instead). Shots reach it through its hit zones; armour on head and torso
// keeps it alive until the piece breaks. Its death drops coins, tells the waves, and it sinks away.
class EnemyController : public engine::Component {
public:
    static constexpr float kActivationDelay = 0.5f;
    static constexpr float kArmorDelay = 0.1f;
    static constexpr float kSinkDepth = 2.5f;
    static constexpr float kSinkDuration = 5.0f;
    static constexpr float kExplosionReach = 0.4f;

    EnemyController() = default;
    EnemyController(const EnemyController& original, engine::TemplateCopy);

    bool IsActivated = false;
    bool IsKilled = false;

    void Init(const GameConfigs& gameConfigs, IGlobalFlow& globalSM, UIRootCanvas* uiRoot, SaveBox& mainSB,
              IZombieTarget& target);
    void Activate();
    // The level is lost: the zombie freezes where it is, and neither rises nor walks again.
    void Deactivate();
    void SetReward(std::int32_t coins) { _reward = coins; }
    // The stage whose group lists the zombie, -1 for none; kept for the dump after it leaves the group.
    void SetStage(std::int32_t stage) { _stage = stage; }
    std::int32_t Stage() const { return _stage; }
    void SetMoving(bool value);
    void SetAttaking(bool value) { _isAttacking = value; }

    // Depth first in child order: the first node below `parent` whose name contains `text`.
    static engine::Node* FindChildWithName(const engine::Node& parent, std::string_view text);

    const engine::RecordRef<EnemyConfigs>& Configs() const { return _configs; }
    const engine::TemplateRef& HitParticle() const { return _hitParticle; }
    const engine::TemplateRef& HeadHitParticle() const { return _headHitParticle; }
    const engine::TemplateRef& AppearParticle() const { return _appearParticle; }
    const engine::Handle<engine::Node>& HealthbarPoint() const { return _healthbarPoint; }
    float Health() const { return _health; }
    float DefaultHealth() const { return _defaultHealth; }
    float Damage() const { return _damage; }
    std::int32_t Reward() const { return _reward; }
    bool IsMoving() const { return _isMoving; }
    bool IsAttacking() const { return _isAttacking; }
    const std::vector<ShootableTrigger*>& ShootableTriggers() const { return _shootableTriggers; }
    ArmorData* Armor() const { return _armorData; }
    engine::Animator* GetAnimator() const { return _animator.Get(); }
    // The kind's name: its tuning file without folder and extension ("Walker").
    std::string_view Kind() const;

    static void DeclareFields(engine::FieldList<EnemyController>& fields);

protected:
    void Awake() override;
    void Update() override;

private:
    void ChooseSkin();
    void CreateHealthbar();
    void CreateHitParticle();
    void AttachZones();
    void CollectZones();
    void HookAnimator();
    void SetUpAgent();
    void FaceThePlayerSide();
    float ComputeHealth() const;
    void ShowAppearing();
    void StartWalking();
    void SetZonesActive(bool active);

    void FadeNearTheCamera();
    void UpdateWalking();
    void UpdateGroan(float deltaTime);
    void UpdateAttacking(float deltaTime);
    void PlayAttack();
    void AttackPlayer();

    bool TakeDamage(float value, const glm::vec3& hitPoint, BodyPart bodyPart);
    void ShowDamageNumber(float value, const glm::vec3& hitPoint) const;
    void PlayHitSound(bool onArmor, const glm::vec3& hitPoint, BodyPart bodyPart) const;
    void PlayHitEffect(const glm::vec3& hitPoint, BodyPart bodyPart);
    void SetHealthbar(bool shown, float fraction);
    void Kill();
    void DealExplosiveDamage();
    engine::Routine Sink();

    engine::RecordRef<EnemyConfigs> _configs;
    engine::TemplateRef _hitParticle;
    engine::TemplateRef _headHitParticle;
    engine::TemplateRef _appearParticle;
    engine::Handle<engine::Node> _healthbarPoint;

    engine::Handle<engine::NavMeshAgent> _navAgent;
    UIRootCanvas* _uiRoot = nullptr;
    IGlobalFlow* _globalSM = nullptr;
    const GameConfigs* _gameConfigs = nullptr;
    SaveBox* _mainSB = nullptr;
    IZombieTarget* _target = nullptr;
    engine::Handle<HealthbarContainer> _healthbar;
    engine::Handle<engine::ParticleSystem> _hitParticleCopy;
    std::vector<ShootableTrigger*> _shootableTriggers;
    std::vector<engine::Subscription> _zoneSubscriptions;
    engine::Subscription _attackSubscription;
    ArmorData* _armorData = nullptr;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::MeshRenderer> _holeRenderer;
    float _health = 0.0f;
    float _defaultHealth = 0.0f;
    float _stoppingDistance = 0.0f;
    float _currentAttackTimer = 0.0f;
    // Seconds to the next groan while walking.
    float _groanTimer = 0.0f;
    float _attackSpeed = 0.0f;
    float _damage = 0.0f;
    bool _isMoving = false;
    bool _isAttacking = false;
    bool _isFrozen = false;
    CloseFade _closeFade;
    std::int32_t _reward = 0;
    std::int32_t _stage = -1;
};

}  // namespace Tarnwick
