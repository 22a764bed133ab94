/*
 * Carries one zombie from template copy to removal. Awake puts the skin in place and Init then
 * works on that model: it sets health, attaches hit zones and hooks the attack event. Activate
 * shows the zombie, and StartWalking, a delay later, sets IsActivated, which Update waits for
 * before it walks or attacks. Damage to the zombie arrives through the zone subscriptions; damage
 * to the player leaves through the animation event, while the attack timer merely starts the clip.
 * Shots, blasts and an explosive arrival all end in Kill, whose last step is the Sink routine that
 * destroys the node.
 */
#include "combat/EnemyController.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "combat/AnimatorEventsCatcher.h"
#include "combat/ArmorData.h"
#include "combat/CameraMover.h"
#include "combat/HealthbarContainer.h"
#include "combat/IZombieTarget.h"
#include "combat/LevelDesignController.h"
#include "combat/LoomCameraShake.h"
#include "combat/ShootableTrigger.h"
#include "combat/ShootingPanel.h"
#include "core/flow/BetweenStatesData.h"
#include "core/flow/IGlobalFlow.h"
#include "data/CoinsController.h"
#include "data/GameConfigs.h"
#include "data/LevelsDataContainer.h"
#include "data/PrefabsContainer.h"
#include "data/UpgradesController.h"
#include "data/WeaponData.h"
#include "data/WeaponsDataContainer.h"
#include "engine/anim/Animator.h"
#include "engine/content/RuntimeContent.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Quaternions.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenRunner.h"
#include "framework/core/LoomDelayed.h"
#include "framework/log/A.h"
#include "persistence/SaveBox.h"
#include "screens/UIRootCanvas.h"
#include "screens/VibrationController.h"
#include "sound/GameSound.h"
#include "sound/SoundIds.h"

namespace Tarnwick {

namespace {

// Seconds between a walking zombie's groans, least and most.
constexpr glm::vec2 kGroanInterval{2.5f, 6.0f};

constexpr std::string_view kSender = "[EnemyController]";
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr float kHoleDepth = 0.03f;
// The hole keeps its colour for 6 seconds, fades for 3, and is gone 9 seconds after the zombie
// came up.
constexpr float kHoleFadeDelay = 6.0f;
constexpr float kHoleFadeDuration = 3.0f;
// Multiplied by the frame time this is the share of the remaining turn made in one frame: a 0.02 s
// frame closes a tenth of it, so the turn slows as it nears the target.
constexpr float kTurnSpeed = 5.0f;
constexpr float kExplosionRaise = 1.0f;
constexpr float kNeighbourHitRaise = 2.0f;

// The names are hashed once at start-up and must match the parameters of each skin's animator.
const std::int32_t kIsMoving = engine::Animator::StringToHash("IsMoving");
const std::int32_t kWalkRandom = engine::Animator::StringToHash("WalkRandom");
const std::int32_t kMovementSpeedMultiplier = engine::Animator::StringToHash("MovementSpeedMultiplier");
const std::int32_t kAttackRandom = engine::Animator::StringToHash("AttackRandom");
const std::int32_t kAttackTrigger = engine::Animator::StringToHash("AttackTrigger");
const std::int32_t kDeathRandom = engine::Animator::StringToHash("DeathRandom");
const std::int32_t kIsDead = engine::Animator::StringToHash("IsDead");

// Drops the height, so reach and facing depend on ground position alone and a slope or a raised
// pivot changes neither.
glm::vec3 Flat(glm::vec3 v) {
    v.y = 0.0f;
    return v;
}

float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(Flat(a) - Flat(b));
}

const engine::RuntimeContent* ContentOf(const engine::Component& component) {
    return component.GetEngine() != nullptr ? component.GetEngine()->Content() : nullptr;
}

// Copies a template with its own rotation at `position`, or logs why it could not.
engine::Node* Spawn(const engine::Component& owner, const engine::TemplateRef& ref, const glm::vec3& position,
                    engine::Node* parent = nullptr) {
    // No content or an empty reference gives null without a log entry, so optional effects may
    // stay unset; just a failed copy is logged. Callers have to check for null.
    const engine::RuntimeContent* content = ContentOf(owner);
    if (content == nullptr || ref.IsEmpty()) {
        return nullptr;
    }
    auto node = content->Instantiate(ref, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
    if (!node) {
        Loom::A::Error(node.Error(), kSender);
        return nullptr;
    }
    return &*node;
}

}  // namespace

// The fields listed in DeclareFields are copied here. The other members of this class start from
// their in-class defaults, so a copy shares no target, health or subscriptions with its template
// and needs its own Init.
EnemyController::EnemyController(const EnemyController& original, engine::TemplateCopy)
    : Component(original) {
    engine::FieldsOf<EnemyController>().Copy(original, *this);
}

// This list serves the template copy as well as the content: a new tuning member that is missing
// here would fall back to its default in each copied zombie.
void EnemyController::DeclareFields(engine::FieldList<EnemyController>& fields) {
    fields.Add("_configs", &EnemyController::_configs).Required();
    fields.Add("_hitParticle", &EnemyController::_hitParticle);
    fields.Add("_headHitParticle", &EnemyController::_headHitParticle);
    fields.Add("_appearParticle", &EnemyController::_appearParticle);
    fields.Add("_healthbarPoint", &EnemyController::_healthbarPoint);
}

std::string_view EnemyController::Kind() const {
    std::string_view path = _configs.Path();
    // The folder goes first, so a dot in a folder name cannot cut the result: "a.b/Walker.json"
    // becomes "Walker.json" and then "Walker". The view is cut from the path's text, not copied.
    if (const auto slash = path.rfind('/'); slash != std::string_view::npos) {
        path.remove_prefix(slash + 1);
    }
    if (const auto dot = path.rfind('.'); dot != std::string_view::npos) {
        path.remove_suffix(path.size() - dot);
    }
    return path;
}

// The match is a case-sensitive substring, so "Head" also accepts "Headband". A child's whole
// subtree is searched before its next sibling, and `parent` itself is not tested. Null means
// nothing matched.
engine::Node* EnemyController::FindChildWithName(const engine::Node& parent, std::string_view text) {
    for (const auto& child : parent.Children()) {
        if (child->Name().find(text) != std::string::npos) {
            return child.get();
        }
        if (engine::Node* found = FindChildWithName(*child, text)) {
            return found;
        }
    }
    return nullptr;
}

void EnemyController::Awake() {
    ChooseSkin();
    _navAgent = GetNode().GetComponent<engine::NavMeshAgent>();
    _armorData = GetNode().GetComponent<ArmorData>();
    if (_armorData != nullptr) {
        // The chosen skin carries the worn pieces; it is in place by then.
        engine::Handle<EnemyController> self(this);
        // The callback holds a handle instead of `this`, because the zombie may be destroyed
        // before the delay ends.
        Loom::LoomDelayed::Call(kArmorDelay, [self] {
            if (self && self->_armorData != nullptr) {
                self->_armorData->CreateArmor(*self);
            }
        });
    }
}

// The built-in model gives way to a random skin of the kind. The old model is switched off at once
// (its release waits for the frame's end), and the new one goes first, so name lookups find it.
void EnemyController::ChooseSkin() {
    // Without skins to choose from, the built-in model stays and is used as it is.
    const EnemyConfigs* configs = _configs.Get();
    if (configs == nullptr || configs->VisualRandomPrefabs.empty()) {
        return;
    }
    if (auto* old = GetNode().GetComponentInChildren<engine::Animator>(true)) {
        old->GetNode().SetActive(false);
        old->GetNode().Destroy();
    }
    // The pick is used as an index, which relies on Range leaving out its upper bound: three skins
    // give 0, 1 or 2.
    const int pick = engine::Random::Shared().Range(0, static_cast<int>(configs->VisualRandomPrefabs.size()));
    const engine::RuntimeContent* content = ContentOf(*this);
    if (content == nullptr) {
        return;
    }
    auto skin =
        content->Instantiate(configs->VisualRandomPrefabs[static_cast<std::size_t>(pick)], &GetNode());
    if (!skin) {
        Loom::A::Error(skin.Error(), kSender);
        return;
    }
    skin->SetSiblingIndex(0);
    skin->SetLocalPose(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The offset is added to each axis, not multiplied: 0.1 turns a scale of 1 into 1.1 and a
    // scale of 2 into 2.1.
    skin->SetLocalScale(skin->LocalScale() + glm::vec3(configs->SkinScaleOffset));
}

// The order matters. The pointers are stored first because the helpers read them, ComputeHealth
// asks the target for its weapon, and AttachZones runs before CollectZones so that the new head
// and torso zones are subscribed too. The arguments are kept as pointers and must outlive the
// zombie.
void EnemyController::Init(const GameConfigs& gameConfigs, IGlobalFlow& globalSM, UIRootCanvas* uiRoot,
                           SaveBox& mainSB, IZombieTarget& target) {
    _gameConfigs = &gameConfigs;
    _globalSM = &globalSM;
    _uiRoot = uiRoot;
    _mainSB = &mainSB;
    _target = &target;
    CreateHealthbar();
    CreateHitParticle();
    _health = _defaultHealth = ComputeHealth();
    AttachZones();
    CollectZones();
    HookAnimator();
    SetUpAgent();
    FaceThePlayerSide();
    if (const UpgradesController* upgrades = gameConfigs.UpgradesController.Get()) {
        _damage = upgrades->GetDefaultLevelEnemyDamage(mainSB.displayLevelIndex) *
                  (_configs.Get() != nullptr ? _configs->AttackDamageMultiplier : 1.0f);
    }
}

void EnemyController::CreateHealthbar() {
    const PrefabsContainer* prefabs = _gameConfigs->PrefabsContainer.Get();
    engine::Node* point = _healthbarPoint ? _healthbarPoint.Get() : &GetNode();
    if (prefabs == nullptr) {
        return;
    }
    engine::Node* bar = Spawn(*this, prefabs->HealthbarContainer, point->Position(), point);
    _healthbar = bar != nullptr ? bar->GetComponent<HealthbarContainer>() : nullptr;
    if (!_healthbar) {
        return;
    }
    _healthbar->Init(*_globalSM, _gameConfigs->EnemyHealthbarColor);
    // The bar stays hidden until the first hit that armour does not absorb; see TakeDamage.
    _healthbar->GetNode().SetActive(false);
}

// The effect moves to each hit, so one copy serves the zombie's whole life.
void EnemyController::CreateHitParticle() {
    // The effect is spawned without the zombie as its parent, so it does not go away with the
    // zombie's node and Sink has to destroy it separately.
    engine::Node* copy = Spawn(*this, _hitParticle, GetNode().Position());
    if (copy == nullptr) {
        return;
    }
    _hitParticleCopy = copy->GetComponent<engine::ParticleSystem>();
    if (_hitParticleCopy) {
        _hitParticleCopy->Stop();
        _hitParticleCopy->Clear();
    }
}

// The zombie survives `TimeToKill` seconds of the level's expected weapon, made easier for a player
// ahead of it and harder for one behind.
float EnemyController::ComputeHealth() const {
    // Damage divided by ShootingRate is damage per second, with the rate taken as seconds between
    // shots. Damage 10, rate 0.5 and TimeToKill 2 give 40 health. A player two weapon steps behind
    // meets 40 * 1.25 * 1.25 = 62.5, one step ahead 40 * 0.75 = 30, each then scaled by the global
    // multiplier.
    const WeaponsDataContainer* weapons = _gameConfigs->WeaponsDataContainer.Get();
    const LevelsDataContainer* levels = _gameConfigs->LevelsDataContainer.Get();
    const EnemyConfigs* configs = _configs.Get();
    if (weapons == nullptr || levels == nullptr || configs == nullptr) {
        // The fallback is 1 and not 0 because the healthbar fraction divides by this value.
        return 1.0f;
    }
    const WeaponType expectedType = levels->GetExpectedWeaponByLevelID(_mainSB->displayLevelIndex - 1);
    const WeaponData* expected = weapons->GetWeaponData(expectedType);
    if (expected == nullptr || expected->ShootingRate <= 0.0f) {
        return 1.0f;
    }
    // The distance between weapons is the difference of their enum values, so reordering
    // WeaponType would change every zombie's health.
    const int d = static_cast<int>(expectedType) - static_cast<int>(_target->CurrentWeaponType());
    float factor = 1.0f;
    if (d > 0) {
        factor = std::pow(1.25f, static_cast<float>(d));
    } else if (d < 0) {
        factor = std::pow(0.75f, static_cast<float>(-d));
    }
    return _gameConfigs->TotalZombiesHealthMultiplier * factor *
           (expected->Damage / expected->ShootingRate * configs->TimeToKill);
}

void EnemyController::AttachZones() {
    const PrefabsContainer* prefabs = _gameConfigs->PrefabsContainer.Get();
    const engine::RuntimeContent* content = ContentOf(*this);
    if (prefabs == nullptr || content == nullptr) {
        return;
    }
    // The zone hangs under the bone and so follows the animation. If no node name matches or the
    // copy fails, the zombie simply goes without that zone.
    if (engine::Node* head = FindChildWithName(GetNode(), "Head")) {
        if (auto zone = content->Instantiate(prefabs->BodyPartHead, head)) {
            zone->SetLocalPose(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
    }
    if (engine::Node* spine = FindChildWithName(GetNode(), "Spine")) {
        if (auto zone = content->Instantiate(prefabs->BodyPartTosro, spine)) {
            zone->SetLocalPose(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            // The torso zone's scale is reset to 1, whereas the head zone keeps the scale of its
            // template.
            zone->SetLocalScale(glm::vec3(1.0f));
        }
    }
}

// Shots pass through a zombie until it walks.
void EnemyController::CollectZones() {
    _shootableTriggers.clear();
    GetNode().GetComponentsInChildren(_shootableTriggers, true);
    _zoneSubscriptions.clear();
    for (ShootableTrigger* zone : _shootableTriggers) {
        // The scoped subscriptions are members, so the captured `this` does not outlive the
        // zombie. The zone gets back TakeDamage's result, which is true just for the killing hit.
        _zoneSubscriptions.push_back(zone->OnDamaged.SubscribeScoped(
            [this](float value, glm::vec3 point, BodyPart part) { return TakeDamage(value, point, part); }));
    }
    SetZonesActive(false);
}

void EnemyController::HookAnimator() {
    _animator = GetNode().GetComponentInChildren<engine::Animator>();
    if (!_animator) {
        return;
    }
    engine::Node& model = _animator->GetNode();
    auto* catcher = model.GetComponent<AnimatorEventsCatcher>();
    // A skin may come without a catcher. Without one the attack event would have no listener and
    // the blows would do no damage.
    if (catcher == nullptr) {
        catcher = &model.AddComponent<AnimatorEventsCatcher>();
    }
    _attackSubscription = catcher->OnAttacked.SubscribeScoped([this] { AttackPlayer(); });
    if (auto* renderer = model.GetComponentInChildren<engine::MeshRenderer>()) {
        renderer->castShadows = _gameConfigs->IsEnemiesCastShadows;
    }
}

void EnemyController::SetUpAgent() {
    if (_navAgent && _configs.Get() != nullptr) {
        _navAgent->speed = _configs->MovementSpeed;
        // The agent itself would walk right up to its destination; UpdateWalking measures the
        // distance and halts it at _stoppingDistance.
        _navAgent->stoppingDistance = 0.0f;
    }
    _isAttacking = false;
    _stoppingDistance = _gameConfigs->StoppingDistance;
    // Despite its name this holds seconds between two attacks, so a larger value means a slower
    // zombie.
    _attackSpeed = _configs.Get() != nullptr ? _configs->AttackTimer : 1.0f;
}

void EnemyController::FaceThePlayerSide() {
    const LevelDesignController* level = _globalSM->StatesData().LevelController.Get();
    if (level != nullptr && !level->Stages.empty() && level->Stages.front().EndRunPoint) {
        // The zombie faces against the forward direction of the first stage's end point, whichever
        // stage it belongs to.
        GetNode().SetForward(-level->Stages.front().EndRunPoint->Forward());
    }
}

void EnemyController::SetZonesActive(bool active) {
    for (ShootableTrigger* zone : _shootableTriggers) {
        zone->GetNode().SetActive(active);
    }
}

// A frozen zombie stays as it is, so a wake-up that comes after the level is lost has no effect.
void EnemyController::Activate() {
    if (_isFrozen) {
        return;
    }
    GetNode().SetActive(true);
    if (_navAgent) {
        _navAgent->SetEnabled(false);
    }
    // This sets the walking state early. Update still returns at its IsActivated check, so the
    // zombie stays put until StartWalking runs half a second later.
    SetMoving(true);
    _closeFade.Collect(GetNode());  // the skin and its armour are in place by now
    ShowAppearing();
    GameSound::PlayAt(SoundIds::ZombieIdle, GetNode().Position());
    _groanTimer = GameSound::RandomRange(kGroanInterval.x, kGroanInterval.y);
    engine::Handle<EnemyController> self(this);
    Loom::LoomDelayed::Call(kActivationDelay, [self] {
        if (self) {
            self->StartWalking();
        }
    });
    if (_navAgent) {
        _navAgent->SetEnabled(true);
    }
}

// The effect and the hole mark where the zombie came up; the hole fades away after a while.
void EnemyController::ShowAppearing() {
    if (engine::Node* effect = Spawn(*this, _appearParticle, GetNode().Position())) {
        if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) {
            particles->Play();
        }
    }
    const PrefabsContainer* prefabs =
        _gameConfigs != nullptr ? _gameConfigs->PrefabsContainer.Get() : nullptr;
    engine::Node* hole = prefabs != nullptr
                             ? Spawn(*this, prefabs->AppearedHole, GetNode().Position() - kUp * kHoleDepth)
                             : nullptr;
    if (hole == nullptr) {
        return;
    }
    _holeRenderer = hole->GetComponentInChildren<engine::MeshRenderer>();
    if (!_holeRenderer || GetEngine() == nullptr) {
        return;
    }
    // The tween may outlast the zombie, so its callbacks capture handles to the hole and not
    // `this`.
    engine::Handle<engine::MeshRenderer> renderer = _holeRenderer;
    engine::Handle<engine::Node> holeNode(hole);
    GetEngine()
        ->Tweens()
        .Color(*hole, _holeRenderer->color.ToVec4(), glm::vec4(1.0f, 1.0f, 1.0f, 0.0f), kHoleFadeDuration,
               [renderer](const glm::vec4& color) {
                   if (renderer) {
                       renderer->color = engine::Color{color.x, color.y, color.z, color.w};
                   }
               })
        .SetDelay(kHoleFadeDelay)
        .OnComplete([holeNode] {
            if (holeNode) {
                holeNode->Destroy();
            }
        });
}

// A zombie frozen by a loss while it was still rising stays where it came up.
void EnemyController::StartWalking() {
    if (IsKilled || _isFrozen) {
        return;
    }
    engine::Random& random = engine::Random::Shared();
    if (_animator) {
        // One of the four whole numbers 0 to 3 selects the walk, so that neighbours do not move
        // alike.
        _animator->SetFloat(kWalkRandom, static_cast<float>(random.Range(0, 4)));
        _animator->SetFloat(kMovementSpeedMultiplier,
                            _configs.Get() != nullptr ? _configs->MovementSpeed : 1.0f);
    }
    if (_navAgent && _target != nullptr) {
        // The destination is set once, here. UpdateWalking compares against the target's current
        // position but does not send the agent a new one.
        _navAgent->SetDestination(_target->Position());
    }
    // From here on Update drives the zombie, attack events count, blasts of other zombies reach it
    // and shots can hit it.
    IsActivated = true;
    SetZonesActive(true);
}

// Without an animator it returns before _isMoving changes. Passing false also halts the agent, but
// passing true does not send it off again; that takes a destination.
void EnemyController::SetMoving(bool value) {
    if (!_animator) {
        return;
    }
    _isMoving = value;
    _animator->SetBool(kIsMoving, value);
    if (!value && _navAgent && _navAgent->IsOnNavMesh()) {
        _navAgent->Stop();
    }
}

void EnemyController::Deactivate() {
    // Nothing clears this flag. It blocks a later Activate as well as a StartWalking that is
    // already waiting, while clearing IsActivated stops Update and mutes an attack clip in
    // mid-swing.
    _isFrozen = true;
    IsActivated = false;
    SetMoving(false);
    _isAttacking = false;
}

void EnemyController::Update() {
    // The fade runs before the checks, so sleeping, frozen and dead zombies also fade when the
    // camera comes close.
    FadeNearTheCamera();
    if (!IsActivated || IsKilled || _target == nullptr) {
        return;
    }
    // The frame that stops the walk only starts the attack: the first blow comes on the next one.
    if (_isMoving) {
        UpdateGroan(GetEngine()->GetTime().DeltaTime());
        UpdateWalking();
        return;
    }
    if (_isAttacking) {
        UpdateAttacking(GetEngine()->GetTime().DeltaTime());
    }
}

// A zombie that comes into the camera fades out instead of filling the screen.
void EnemyController::FadeNearTheCamera() {
    const CameraMover* rig = _globalSM != nullptr ? _globalSM->StatesData().CameraMover.Get() : nullptr;
    if (rig != nullptr && rig->Camera) {
        _closeFade.Update(rig->Camera->GetNode().Position());
    }
}

// A walking zombie groans now and then, at its own random pace, so a crowd is heard as many.
void EnemyController::UpdateGroan(float deltaTime) {
    _groanTimer -= deltaTime;
    if (_groanTimer > 0.0f) {
        return;
    }
    _groanTimer = GameSound::RandomRange(kGroanInterval.x, kGroanInterval.y);
    GameSound::PlayAt(SoundIds::ZombieWalk, GetNode().Position());
}

void EnemyController::UpdateWalking() {
    if (FlatDistance(GetNode().Position(), _target->Position()) <= _stoppingDistance) {
        // An explosive zombie has no attack phase: reaching the player kills it, and Kill sets off
        // the blast.
        if (_configs.Get() != nullptr && _configs->IsExplosiveDeath) {
            Kill();
            return;
        }
        SetMoving(false);
        SetAttaking(true);
    }
    // So the first blow comes on the first attacking frame.
    _currentAttackTimer = _attackSpeed;
}

void EnemyController::UpdateAttacking(float deltaTime) {
    const glm::vec3 toTarget = Flat(_target->Position() - GetNode().Position());
    // Directly on top of the target there is no direction to face, and normalising a zero vector
    // would give an invalid rotation.
    if (glm::length(toTarget) > 1e-5f) {
        const glm::quat to = engine::Quaternions::LookRotation(glm::normalize(toTarget));
        GetNode().SetRotation(engine::Quaternions::Slerp(GetNode().Rotation(), to, deltaTime * kTurnSpeed));
    }
    // UpdateWalking leaves the timer full. With an attack time of 2, the first attacking frame
    // lifts it above 2 and starts the clip at once; PlayAttack then resets it to 0 and the next
    // clip follows 2 seconds later.
    _currentAttackTimer += deltaTime;
    if (_currentAttackTimer >= _attackSpeed) {
        PlayAttack();
    }
}

void EnemyController::PlayAttack() {
    GameSound::PlayAt(SoundIds::ZombieAttack, GetNode().Position());
    if (_animator) {
        _animator->SetFloat(kAttackRandom, static_cast<float>(engine::Random::Shared().Range(0, 2)));
        _animator->SetTrigger(kAttackTrigger);
    }
    _currentAttackTimer = 0.0f;
}

// The clip's event: the blow lands now.
void EnemyController::AttackPlayer() {
    // The clip can still fire its event after the zombie has died or been frozen, and such a blow
    // must not land.
    if (IsKilled || !IsActivated || _target == nullptr) {
        return;
    }
    // The flag is false for a blow and true for a blast.
    _target->TakeDamage(_damage, false);
}

// Returns true only if this hit kills. Absorbed hits still lower the health but cannot kill: with
// 40 health, two absorbed hits of 30 leave -20 and a living zombie, and the next hit that gets
// past the armour finishes it, however small.
bool EnemyController::TakeDamage(float value, const glm::vec3& hitPoint, BodyPart bodyPart) {
    if (IsKilled) {
        return false;
    }
    const bool absorbed = _armorData != nullptr && _armorData->DealDamage(value, bodyPart);
    if (_gameConfigs != nullptr && _gameConfigs->IsShowDamageNumbers) {
        ShowDamageNumber(value, hitPoint);
    }
    _health -= value;
    PlayHitSound(absorbed, hitPoint, bodyPart);
    if (absorbed) {
        // An absorbed hit updates the fill but does not reveal a bar that is still hidden.
        SetHealthbar(_healthbar && _healthbar->GetNode().ActiveSelf(), _health / _defaultHealth);
        return false;
    }
    // The effect and the bar come before Kill, which destroys the bar. The health is already
    // lowered here, and PlayHitEffect reads it to tell a fatal head shot from an ordinary hit.
    PlayHitEffect(hitPoint, bodyPart);
    SetHealthbar(true, _health / _defaultHealth);
    if (_health <= 0.0f) {
        Kill();
        return true;
    }
    return false;
}

void EnemyController::PlayHitSound(bool onArmor, const glm::vec3& hitPoint, BodyPart bodyPart) const {
    GameSound::PlayAt(onArmor ? SoundIds::HitArmor : SoundIds::HitFlesh, hitPoint);
    // The head shot's ping is the player's reward: heard in full wherever the zombie stands.
    if (!onArmor && bodyPart == BodyPart::Head) {
        GameSound::Play(SoundIds::HeadshotAccent);
    }
}

// At the hit itself: the panel raises the number above it in screen units, so it stays by the zombie
// at every distance and screen shape.
void EnemyController::ShowDamageNumber(float value, const glm::vec3& hitPoint) const {
    if (ShootingPanel* panel = _uiRoot != nullptr ? _uiRoot->FindPanel<ShootingPanel>() : nullptr) {
        // The fraction is cut off, not rounded: 12.9 is shown as 12.
        panel->SpawnDamageNumber(static_cast<int>(value), hitPoint);
    }
}

void EnemyController::PlayHitEffect(const glm::vec3& hitPoint, BodyPart bodyPart) {
    if (bodyPart == BodyPart::Head && _health <= 0.0f) {
        Spawn(*this, _headHitParticle, hitPoint);
        return;
    }
    if (_hitParticleCopy) {
        _hitParticleCopy->GetNode().SetPosition(hitPoint);
        _hitParticleCopy->Play();
    }
}

void EnemyController::SetHealthbar(bool shown, float fraction) {
    if (!_healthbar) {
        return;
    }
    _healthbar->GetNode().SetActive(shown);
    _healthbar->SetHealthbarValues(fraction);
}

void EnemyController::Kill() {
    if (IsKilled) {
        return;
    }
    // The flag is set before the blast. Two explosive zombies in reach of each other would
    // otherwise keep killing one another in endless recursion; this way the second one's loop
    // skips the first.
    IsKilled = true;
    const EnemyConfigs* configs = _configs.Get();
    if (configs != nullptr && configs->IsExplosiveDeath) {
        GameSound::PlayAt(SoundIds::Explosion, GetNode().Position());
        Spawn(*this, configs->ExplosionPrefab, GetNode().Position() + kUp * kExplosionRaise);
        DealExplosiveDamage();
        if (_animator) {
            // The burst removes the model at once, so no death clip plays. The root node lives on
            // for the remaining steps and for Sink.
            _animator->GetNode().Destroy();
        }
    } else if (_animator) {
        GameSound::PlayAt(SoundIds::ZombieDie, GetNode().Position());
        _animator->SetFloat(kDeathRandom, static_cast<float>(engine::Random::Shared().Range(0, 4)));
        _animator->SetBool(kIsDead, true);
        // An attack trigger that is still pending could otherwise start a swing after death.
        _animator->ResetTrigger(kAttackTrigger);
    }
    BetweenStatesData& data = _globalSM->StatesData();
    if (data.CoinsController != nullptr) {
        data.CoinsController->SpawnInworldCoins(GetNode().Position(), _reward);
    }
    // With the zones off, shots pass through the body to the zombies behind it.
    SetZonesActive(false);
    if (_navAgent) {
        _navAgent->SetEnabled(false);
    }
    if (LevelDesignController* level = data.LevelController.Get()) {
        level->ZombieDead(*this);
    }
    if (_healthbar) {
        _healthbar->GetNode().Destroy();
    }
    StartRoutine(Sink());
}

// The blast hurts the player and the other awake zombies of the stage within reach. The group
// list is copied first: those deaths take zombies out of it.
void EnemyController::DealExplosiveDamage() {
    // Reads _configs without a check; Kill calls this only after finding it set. An ExplosionRange
    // of 2 reaches 2.4 units, measured on the ground.
    const float reach = _configs->ExplosionRange + kExplosionReach;
    const glm::vec3 centre = GetNode().Position();
    if (_target != nullptr && FlatDistance(centre, _target->Position()) <= reach) {
        _target->TakeDamage(_damage, true);
        VibrationController::EnemyExplosion();
    }
    const LevelDesignController* level = _globalSM->StatesData().LevelController.Get();
    // With no valid current stage the blast hurts the player alone.
    if (level == nullptr || level->CurrentPlayerStage < 0 ||
        level->CurrentPlayerStage >= static_cast<std::int32_t>(level->Stages.size())) {
        return;
    }
    const auto neighbours =
        level->Stages[static_cast<std::size_t>(level->CurrentPlayerStage)].EnemiesGroup.Enemies;
    for (const auto& handle : neighbours) {
        EnemyController* other = handle.Get();
        // The state is tested as the loop reaches each zombie, since an earlier hit in this loop
        // may have set off a chain that killed it. Zombies that have not started walking are
        // spared.
        if (other == nullptr || other == this || other->IsKilled || !other->IsActivated ||
            FlatDistance(centre, other->GetNode().Position()) > reach) {
            continue;
        }
        other->TakeDamage(_damage, other->GetNode().Position() + kUp * kNeighbourHitRaise, BodyPart::Other);
    }
}

engine::Routine EnemyController::Sink() {
    co_await engine::WaitSeconds{_gameConfigs->TimeBeforeHideEnemies};
    const glm::vec3 start = GetNode().Position();
    const glm::vec3 end = start - kUp * kSinkDepth;
    // Kept as a reference so that DeltaTime gives the current frame's value after each wait.
    const engine::Time& time = GetEngine()->GetTime();
    for (float t = 0.0f; t <= 1.0f;) {
        t += time.DeltaTime() / kSinkDuration;
        // The last step usually overshoots, for example from 0.995 to 1.005. The clamp makes the
        // body end exactly at `end`, 2.5 units down after about 5 seconds.
        GetNode().SetPosition(glm::mix(start, end, std::clamp(t, 0.0f, 1.0f)));
        co_await engine::WaitFrame{};
    }
    if (_hitParticleCopy) {
        _hitParticleCopy->GetNode().Destroy();
    }
    // This comes last, because the routine belongs to the node it destroys and must not use the
    // members afterwards.
    GetNode().Destroy();
}

}  // namespace Tarnwick
