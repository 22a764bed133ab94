#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include <glm/vec3.hpp>

#include "combat/PlayerHealthController.h"
#include "data/WeaponType.h"
#include "engine/content/FieldList.h"
#include "engine/events/Subscription.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/scene/TemplateCopy.h"

namespace Tarnwick {

struct GameConfigs;
struct SaveBox;
class IGlobalFlow;
class PlayerShooterStateMachine;
class PlayerSkin;

// The one hero of a level, on the root of the character template: it stands on a stage's end point
// while fighting, runs to the next one between fights, carries the merge board's best weapon, takes
// the zombies' hits and can die, which loses the level. Its skin draws it; its small state machine
// keeps its pose; the navigation agent on the same object carries it between stages.
class PlayerCharacterContainer : public engine::Component {
public:
    static constexpr std::string_view kDumpSection = "player";
    // A blow at full health flashes this strong; the flash grows to 1 as health runs out.
    static constexpr float kHitFlashAtFullHealth = 0.45f;
    static constexpr float kHitFlashFade = 0.6f;

    PlayerCharacterContainer();
    PlayerCharacterContainer(const PlayerCharacterContainer& original, engine::TemplateCopy);
    ~PlayerCharacterContainer() override;
    static void DeclareFields(engine::FieldList<PlayerCharacterContainer>& fields);

    // Once, right after the character is created. False when the template lacks its skin or agent.
    bool Init(const GameConfigs& gameConfigs, IGlobalFlow& globalSM, SaveBox& saveBox);

    void SetIdleState();
    void SetShootingState();
    void SetRunningState(engine::Node& endPoint, std::function<void()> onReached);
    void SetAimTarget(engine::Node& target);
    void CreateWeapon(WeaponType type);
    void PlayFiringAnimation();
    void CreateBulletTrail(const glm::vec3& endPosition);
    void FullHeal();
    void TakeDamage(float damage, bool isExplosion);

    WeaponType GetCurrentWeaponType() const;
    engine::Node& GetAimTarget() const { return *_aimTarget; }
    engine::Node* AimTarget() const { return _aimTarget.Get(); }
    PlayerSkin* Skin() const;
    const PlayerHealthController& Health() const { return _healthController; }
    // The red of the fight screen's edges, 0 to 1: set by every blow, stronger as health runs low,
    // and fading out over kHitFlashFade seconds.
    float HitFlash() const { return _hitFlash; }
    // The active state's type name, "none" before the first.
    std::string_view StateName() const;
    // The end point of the run under way, or null.
    const engine::Node* RunTarget() const;

protected:
    void Update() override;
    void UpdateHeartbeat(float deltaTime);

private:
    void FeelBlow();
    void SetDeathState();
    void CycleWeaponOnKey();
    void RegisterDumpSection();

    // --- authored ---
    engine::Handle<engine::Node> _aimTarget;
    engine::Handle<engine::ParticleSystem> _attackedParticle;

    const GameConfigs* _gameConfigs = nullptr;
    IGlobalFlow* _globalSM = nullptr;
    engine::Handle<PlayerSkin> _skin;
    std::unique_ptr<PlayerShooterStateMachine> _playerSM;
    PlayerHealthController _healthController;
    float _heartbeatTimer = 0.0f;
    engine::Handle<engine::NavMeshAgent> _navAgent;
    std::int32_t _currWeapon = 0;
    float _hitFlash = 0.0f;
    engine::Subscription _dumpSection;
};

}  // namespace Tarnwick
