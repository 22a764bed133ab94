/*
 * Runs the player character through a level: it passes orders on to the skin and a small state
 * machine, takes damage, and loses the level on death. Init has to succeed first, since it finds
 * the skin and agent and builds the state machine that the pose orders need. A blow goes from
 * TakeDamage to the health controller, then to the flash and vibration, and a killing one on to
 * the death pose and the lose state. Update eases the shown health, fades the flash, advances the
 * pose state and times the heartbeat.
 */
#include "combat/PlayerCharacterContainer.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "combat/CameraMover.h"
#include "combat/LoomCameraShake.h"
#include "combat/PlayerAimingState.h"
#include "combat/PlayerDeathState.h"
#include "combat/PlayerIdleState.h"
#include "combat/PlayerRunningState.h"
#include "combat/PlayerShooterStateMachine.h"
#include "combat/PlayerSkin.h"
#include "core/flow/BetweenStatesData.h"
#include "core/flow/IGlobalFlow.h"
#include "data/GameConfigs.h"
#include "data/PrefabsContainer.h"
#include "engine/content/RuntimeContent.h"
#include "engine/runtime/Engine.h"
#include "framework/log/A.h"
#include "persistence/SaveBox.h"
#include "screens/VibrationController.h"
#include "sound/GameSound.h"
#include "sound/SoundIds.h"

namespace Tarnwick {

class LoseState;

namespace {

// The heart is heard below this share of health, once every so many seconds (slowest at the
// threshold, fastest near death).
constexpr float kHeartbeatBelow = 0.35f;
constexpr float kHeartbeatSlowest = 1.1f;
constexpr float kHeartbeatFastest = 0.7f;

constexpr std::string_view kSender = "[PlayerCharacterContainer]";
// The developer key walks the fifteen weapons of the chain, never None.
constexpr std::int32_t kWeaponCount = static_cast<std::int32_t>(WeaponType::None);

// Four decimals keep the dump short: 12.34567 becomes 12.3457. The result stays a double, as a
// float would bring stray digits back when printed.
double Rounded(float value) {
    return std::round(static_cast<double>(value) * 1e4) / 1e4;
}

nlohmann::ordered_json Rounded(const glm::vec3& value) {
    return nlohmann::ordered_json::array({Rounded(value.x), Rounded(value.y), Rounded(value.z)});
}

}  // namespace

PlayerCharacterContainer::PlayerCharacterContainer() = default;

PlayerCharacterContainer::PlayerCharacterContainer(const PlayerCharacterContainer& original, engine::TemplateCopy)
    : Component(original) {
    // Health, state machine and timers are not copied but start at their defaults, so a copy needs
    // its own Init.
    engine::FieldsOf<PlayerCharacterContainer>().Copy(original, *this);
}

// Defined here because the header only forward declares PlayerShooterStateMachine, and the
// unique_ptr needs the whole type to delete it.
PlayerCharacterContainer::~PlayerCharacterContainer() = default;

void PlayerCharacterContainer::DeclareFields(engine::FieldList<PlayerCharacterContainer>& fields) {
    fields.Add("_aimTarget", &PlayerCharacterContainer::_aimTarget).Required();
    fields.Add("_attackedParticle", &PlayerCharacterContainer::_attackedParticle);
}

bool PlayerCharacterContainer::Init(const GameConfigs& gameConfigs, IGlobalFlow& globalSM, SaveBox& saveBox) {
    _gameConfigs = &gameConfigs;
    _globalSM = &globalSM;
    _skin = engine::Handle<PlayerSkin>(GetNode().GetComponentInChildren<PlayerSkin>(true));
    _navAgent = engine::Handle<engine::NavMeshAgent>(GetNode().GetComponent<engine::NavMeshAgent>());
    if (!_skin || !_navAgent) {
        Loom::A::Error("The character template needs a PlayerSkin below it and a NavMeshAgent on its root.",
                       kSender);
        // The state machine stays null on this path, so the state setters and TakeDamage ignore
        // their calls.
        return false;
    }
    _skin->Init(gameConfigs);
    // Out of the crowd until it runs (PlayerRunningState).
    _navAgent->SetEnabled(false);
    _playerSM = std::make_unique<PlayerShooterStateMachine>(*_skin, *_navAgent);
    // Full health is the level's enemy damage times a multiplier: damage 5 and multiplier 20 give
    // 100. Without the upgrades record it is 0, and the first blow kills.
    const UpgradesController* upgrades = gameConfigs.UpgradesController.Get();
    const float health = upgrades != nullptr ? upgrades->GetDefaultLevelEnemyDamage(saveBox.displayLevelIndex) *
                                                   gameConfigs.HealthToEnemyDamageMultiplier
                                             : 0.0f;
    _healthController.Init(health);
    RegisterDumpSection();
    return true;
}

void PlayerCharacterContainer::SetIdleState() {
    if (_playerSM) {
        _playerSM->Enter<PlayerIdleState>();
    }
}

void PlayerCharacterContainer::SetShootingState() {
    if (_playerSM) {
        _playerSM->Enter<PlayerAimingState>();
    }
}

// Replaces the order of any earlier run. The callback is called from the running state's Update,
// at most once per order.
void PlayerCharacterContainer::SetRunningState(engine::Node& endPoint, std::function<void()> onReached) {
    if (_playerSM) {
        _playerSM->Enter<PlayerRunningState>(RunOrder(engine::Handle<engine::Node>(&endPoint), std::move(onReached)));
    }
}

void PlayerCharacterContainer::SetAimTarget(engine::Node& target) {
    if (_skin) {
        _skin->SetAimTarget(target);
    }
}

void PlayerCharacterContainer::CreateWeapon(WeaponType type) {
    if (_skin) {
        _skin->CreateWeapon(type);
    }
}

void PlayerCharacterContainer::PlayFiringAnimation() {
    if (_skin) {
        _skin->PlayFire();
    }
}

void PlayerCharacterContainer::CreateBulletTrail(const glm::vec3& endPosition) {
    if (_skin) {
        _skin->CreateBulletTrail(endPosition);
    }
}

void PlayerCharacterContainer::FullHeal() {
    _healthController.FullHeal();
}

PlayerSkin* PlayerCharacterContainer::Skin() const {
    return _skin.Get();
}

WeaponType PlayerCharacterContainer::GetCurrentWeaponType() const {
    return _skin ? _skin->GetCurrentWeaponType() : WeaponType::None;
}

std::string_view PlayerCharacterContainer::StateName() const {
    return _playerSM ? _playerSM->ActiveStateName() : std::string_view("none");
}

const engine::Node* PlayerCharacterContainer::RunTarget() const {
    // The running state keeps its last end point after Exit, so the active state is checked before
    // that point is trusted as current.
    if (!_playerSM || StateName() != "PlayerRunningState") {
        return nullptr;
    }
    const auto* running = _playerSM->GetState<PlayerRunningState>();
    return running != nullptr ? running->EndPoint() : nullptr;
}

void PlayerCharacterContainer::TakeDamage(float damage, bool isExplosion) {
    // Checked ahead of all feedback, so a character that cannot die, or is already in its death
    // state, gives no particles, sound or shake either.
    if (_gameConfigs == nullptr || !_gameConfigs->IsCanPlayerDead || _playerSM == nullptr ||
        _playerSM->GetActiveState() == _playerSM->GetState<PlayerDeathState>()) {
        return;
    }
    if (_attackedParticle) {
        _attackedParticle->Play();
    }
    GameSound::Play(SoundIds::BlowTaken);
    if (isExplosion) {
        if (CameraMover* rig = _globalSM->StatesData().CameraMover.Get()) {
            rig->Shake("Medium");
        }
    }
    // Health drops before FeelBlow reads it, so the flash already counts this blow; a killing one
    // flashes at the full 1.
    const bool killed = _healthController.TakeDamage(damage);
    FeelBlow();
    if (killed) {
        SetDeathState();
    }
}

// The screen's edges flash red, harder the less health is left, and the phone gives a pulse.
void PlayerCharacterContainer::FeelBlow() {
    const float lost = 1.0f - _healthController.TargetFraction();
    // With half the health left the flash is 0.45 + 0.55 * 0.5 = 0.725. The maximum keeps a blow
    // from dimming a stronger flash still fading.
    _hitFlash = std::max(_hitFlash, kHitFlashAtFullHealth + (1.0f - kHitFlashAtFullHealth) * lost);
    VibrationController::PlayerHit();
}

// A level ends once: a death after a victory, or a second killing blow, changes nothing.
void PlayerCharacterContainer::SetDeathState() {
    BetweenStatesData& data = _globalSM->StatesData();
    if (data.IsLevelEnded) {
        return;
    }
    // Raised before the flow enters LoseState, so whatever runs during that change already finds
    // the level ended.
    data.IsLevelEnded = true;
    _navAgent->SetEnabled(false);
    _playerSM->Enter<PlayerDeathState>();
    _globalSM->Enter<LoseState>();
}

// Has no early exit for death, so the health display still drains to 0 and the last flash still
// fades.
void PlayerCharacterContainer::Update() {
    const float deltaTime = GetEngine()->GetTime().DeltaTime();
    _healthController.EaseShown(deltaTime);
    // A full flash fades in 0.6 seconds, one of 0.45 in 0.27. A negative time step counts as 0 and
    // cannot brighten it.
    _hitFlash = std::max(0.0f, _hitFlash - std::max(deltaTime, 0.0f) / kHitFlashFade);
    if (_playerSM) {
        _playerSM->UpdateState();
    }
    UpdateHeartbeat(GetEngine()->GetTime().DeltaTime());
    CycleWeaponOnKey();
}

// Below a share of its health the character's heart is heard, beating faster the closer it is to
// death; it stops with death.
void PlayerCharacterContainer::UpdateHeartbeat(float deltaTime) {
    const float full = _healthController.DefaultHealth();
    // A full health of 0 counts as a share of 1, which avoids the division and keeps the heart
    // silent.
    const float share = full > 0.0f ? _healthController.CurrentHealth() / full : 1.0f;
    if (_healthController.IsDead() || share > kHeartbeatBelow) {
        // Cleared, not paused, so the first beat sounds at once when health next falls below the
        // threshold.
        _heartbeatTimer = 0.0f;
        return;
    }
    _heartbeatTimer -= deltaTime;
    if (_heartbeatTimer > 0.0f) {
        return;
    }
    GameSound::Play(SoundIds::Heartbeat);
    // The wait shrinks in a straight line: 1.1 seconds at a share of 0.35, 0.9 at 0.175, and close
    // to 0.7 near death.
    _heartbeatTimer = kHeartbeatSlowest - (kHeartbeatSlowest - kHeartbeatFastest) * (1.0f - share / kHeartbeatBelow);
}

void PlayerCharacterContainer::CycleWeaponOnKey() {
    if (!_skin || !GetEngine()->GetInput().GetDeveloperKeyDown(engine::Key::E)) {
        return;
    }
    // Wraps from 14 to 0; the first press gives weapon 1, as the count starts at 0.
    _currWeapon = (_currWeapon + 1) % kWeaponCount;
    _skin->CreateWeapon(static_cast<WeaponType>(_currWeapon));
}

void PlayerCharacterContainer::RegisterDumpSection() {
    // The callback reads the component through its pointer, so the subscription is held as a
    // member. Values are read when the section is built, not now.
    _dumpSection = GetEngine()->DumpSections().Register(std::string(kDumpSection), [this] {
        nlohmann::ordered_json section;
        section["health"] = Rounded(_healthController.CurrentHealth());
        section["maxHealth"] = Rounded(_healthController.DefaultHealth());
        section["dead"] = _healthController.IsDead();
        section["weapon"] = static_cast<int>(GetCurrentWeaponType());
        section["state"] = std::string(StateName());
        section["position"] = Rounded(GetNode().Position());
        section["healthbar"] = Rounded(_healthController.ShownFraction());
        section["hitFlash"] = Rounded(_hitFlash);
        const engine::Node* runTarget = RunTarget();
        // The key is written as null when no run is under way, so the section keeps the same keys.
        section["runTarget"] = runTarget != nullptr ? Rounded(runTarget->Position()) : nlohmann::ordered_json();
        section["leftHandError"] = Rounded(_skin ? _skin->LeftHandError() : 0.0f);
        section["aimError"] = Rounded(_skin ? _skin->AimError() : 0.0f);
        return section;
    });
}

}  // namespace Tarnwick
