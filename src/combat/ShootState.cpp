#include "combat/ShootState.h"

#include <algorithm>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "combat/CameraMover.h"
#include "combat/IShootable.h"
#include "combat/IShooter.h"
#include "combat/LevelDesignController.h"
#include "combat/LoomCameraShake.h"
#include "combat/ShootableTrigger.h"
#include "combat/ShootingPanel.h"
#include "combat/ShotRules.h"
#include "core/flow/BetweenStatesData.h"
#include "core/flow/IGlobalFlow.h"
#include "data/CoinsController.h"
#include "data/GameConfigs.h"
#include "data/PrefabsContainer.h"
#include "data/WeaponData.h"
#include "data/WeaponsDataContainer.h"
#include "engine/content/RuntimeContent.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternions.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "framework/core/LoomDelayed.h"
#include "framework/log/A.h"
#include "persistence/SaveBox.h"
#include "persistence/SaveBoxLoader.h"
#include "persistence/SavePoint.h"
#include "screens/UIRootCanvas.h"
#include "screens/VibrationController.h"
#include "sound/GameSound.h"
#include "sound/SoundIds.h"

namespace Tarnwick {

class CharacterRunState;
class WinState;

namespace {

constexpr std::string_view kSender = "[ShootState]";
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
constexpr glm::quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};
constexpr float kEase = 5.0f;
// Seconds from a shot to the sound that follows it (a pump), at most half the time between shots.
constexpr float kAfterShotDelay = 0.35f;
constexpr float kBodyShareOfYaw = 1.5f;

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// The node's forward expressed in `frame`'s local axes.
glm::vec3 ForwardIn(const engine::Node& node, const engine::Node& frame) {
    return frame.InverseTransformDirection(node.Forward());
}

IShootable* ShootableOn(const engine::Node* node) {
    return node != nullptr ? node->GetComponent<ShootableTrigger>() : nullptr;
}

}  // namespace

ShootState::ShootState(IGlobalFlow& globalSM, const GameConfigs& gameConfigs, UIRootCanvas& uiRoot,
                       SaveBox& mainSB, IShooter& shooter)
    : _globalSM(globalSM), _gameConfigs(gameConfigs), _uiRoot(uiRoot), _mainSB(mainSB), _shooter(shooter) {
    if (engine::Engine* engine = GetEngine()) {
        _shootDump = engine->DumpSections().Register("shoot", [this] { return DumpSection(); });
    }
}

// The fire timer and counters, and where the ring and its ray are (null outside a fight).
nlohmann::ordered_json ShootState::DumpSection() const {
    nlohmann::ordered_json section{
        {"timer", _currentShootingTimer}, {"aimOnEnemy", _isPointingOnEnemy}, {"shots", _shots}, {"hits", _hits}};
    section["ring"] = nullptr;
    section["ray"] = nullptr;
    const ShootingPanel* panel = Panel();
    const std::optional<glm::vec2> ring = panel != nullptr && panel->IsShown() ? panel->AimScreenCentre()
                                                                                : std::nullopt;
    if (ring && _cameraHorizontalRotationParentPoint && Camera() != nullptr) {
        const AimRay ray = CentreRay();
        section["ring"] = {ring->x, ring->y};
        section["ray"] = {{"origin", {ray.origin.x, ray.origin.y, ray.origin.z}},
                          {"direction", {ray.direction.x, ray.direction.y, ray.direction.z}}};
    }
    return section;
}

engine::Engine* ShootState::GetEngine() const {
    return _uiRoot.GetEngine();
}

ShootingPanel* ShootState::Panel() const {
    return _uiRoot.FindPanel<ShootingPanel>();
}

engine::Node* ShootState::Camera() const {
    const CameraMover* rig = _globalSM.StatesData().CameraMover.Get();
    return rig != nullptr && rig->Camera ? &rig->Camera->GetNode() : nullptr;
}

void ShootState::Enter(bool isInstantlySetCameraPos) {
    BetweenStatesData& data = _globalSM.StatesData();
    LevelDesignController* level = data.LevelController.Get();
    engine::Node* body = _shooter.Body();
    if (level == nullptr || body == nullptr || GetEngine() == nullptr || level->CurrentPlayerStage < 0 ||
        level->CurrentPlayerStage >= static_cast<std::int32_t>(level->Stages.size())) {
        Loom::A::Error("The fight cannot start: the level has no controller, no character or no such stage.",
                       kSender);
        return;
    }
    if (data.CoinsController != nullptr) {
        data.CoinsController->Cleanup();
    }
    _isPressed = false;
    _shots = 0;
    _hits = 0;
    _defaultPlayerPoint = level->Stages[static_cast<std::size_t>(level->CurrentPlayerStage)].EndRunPoint;
    BuildPivots(isInstantlySetCameraPos);
    _shooter.SetShootingState();
    _aimTarget = _shooter.AimTarget();
    if (_aimTarget) {
        _shooter.SetAimTarget(*_aimTarget);
    }
    AttachAimTarget(isInstantlySetCameraPos);
    _uiRoot.EnablePanel<ShootingPanel>();
    GameSound::PlayMusic(SoundIds::FightLoop);
    GameSound::SetListener(engine::Handle<engine::Node>(Camera()));
    if (ShootingPanel* panel = Panel()) {
        panel->SetAimPosition(-_gameConfigs.AimVerticalAngleOffset);
    }
    const WeaponsDataContainer* weapons = _gameConfigs.WeaponsDataContainer.Get();
    _currentWeaponData = weapons != nullptr ? weapons->GetWeaponData(_shooter.CurrentWeaponType()) : nullptr;
    _currentShootingTimer = 0.0f;
    _shootingRate = _currentWeaponData != nullptr ? _currentWeaponData->ShootingRate : 1.0f;
    std::weak_ptr<bool> alive = _alive;
    level->SpawnCurrentWave([this, alive] {
        if (!alive.expired()) {
            OnStageCleared();
        }
    });
    if (const PrefabsContainer* prefabs = _gameConfigs.PrefabsContainer.Get()) {
        // Facing the stage, whichever way the run left the character.
        const glm::quat facing = _defaultPlayerPoint ? _defaultPlayerPoint->Rotation() : body->Rotation();
        if (auto limiter =
                GetEngine()->Content()->Instantiate(prefabs->EnemiesQueueLimiter, body->Position(), facing)) {
            _enemiesQueueLimiter = &*limiter;
        }
    }
    if (_gameConfigs.IsShowTutorial && _mainSB.displayLevelIndex == 1) {
        _isShowingTutorial = true;
        if (ShootingPanel* panel = Panel()) {
            panel->ShowDragTutorial(true);
        }
    }
}

// The yaw pivot stands at the character; the pitch pivot below it carries the camera rig.
void ShootState::BuildPivots(bool isInstantlySetCameraPos) {
    engine::Node& body = *_shooter.Body();
    engine::Scene* scene = body.GetScene();
    engine::Node& yaw = scene->CreateNode("Camera parent");
    yaw.SetPose(body.Position(), body.Rotation());
    engine::Node& pitch = scene->CreateNode("Camera vertical parent");
    pitch.SetPose(body.Position(), body.Rotation());
    pitch.SetParent(&yaw, true);
    _cameraHorizontalRotationParentPoint = &yaw;
    _cameraVerticalRotationParentPoint = &pitch;
    _defaultCameraVertRotForw = ForwardIn(yaw, pitch);
    CameraMover* rig = _globalSM.StatesData().CameraMover.Get();
    if (rig == nullptr) {
        return;
    }
    rig->GetNode().SetParent(&pitch, true);
    if (isInstantlySetCameraPos) {
        rig->GetNode().SetLocalPose(_gameConfigs.CameraOffset, kIdentity);
    }
}

void ShootState::AttachAimTarget(bool isInstantlySetCameraPos) {
    engine::Node* camera = Camera();
    if (!_aimTarget || camera == nullptr) {
        return;
    }
    if (isInstantlySetCameraPos) {
        _aimTarget->SetParent(camera, true);
        return;
    }
    _aimTarget->SetParent(nullptr, true);
    engine::Handle<engine::Node> target = _aimTarget;
    engine::Handle<engine::Node> cameraNode(camera);
    Loom::LoomDelayed::Call(kAimTargetDelay, [target, cameraNode] {
        if (target && cameraNode) {
            target->SetParent(cameraNode.Get(), true);
        }
    });
}

void ShootState::Update() {
    engine::Engine* engine = GetEngine();
    if (engine == nullptr || !_cameraHorizontalRotationParentPoint) {
        return;
    }
    const engine::Input& input = engine->GetInput();
    const float deltaTime = engine->GetTime().DeltaTime();
    if (_isShowingTutorial && input.GetPointerDown()) {
        _isShowingTutorial = false;
        if (ShootingPanel* panel = Panel()) {
            panel->ShowDragTutorial(false);
        }
    }
    EaseCameraRig(deltaTime);
    UpdateRotation(deltaTime);
    UpdateAimTarget(deltaTime);
    if (input.GetDeveloperKeyDown(engine::Key::Alpha1) && _globalSM.StatesData().CoinsController != nullptr) {
        _globalSM.StatesData().CoinsController->AddCoins(kDebugCoins, CoinsScreen::Shooting);
    }
    // The aim colour needs no more than every second frame; the fire timer runs every frame, so
    // that weapons fire at their written rate.
    if (engine->GetTime().FrameCount() % 2 == 0) {
        UpdateAimTest();
    }
    if (input.GetPointer()) {
        UpdateFiring(deltaTime);
    }
}

void ShootState::EaseCameraRig(float deltaTime) {
    CameraMover* rig = _globalSM.StatesData().CameraMover.Get();
    if (rig == nullptr) {
        return;
    }
    engine::Node& node = rig->GetNode();
    const float t = Clamp01(deltaTime * kEase);
    node.SetLocalPose(node.LocalPosition() + (_gameConfigs.CameraOffset - node.LocalPosition()) * t,
                      engine::Quaternions::Slerp(node.LocalRotation(), kIdentity, t));
}

void ShootState::UpdateRotation(float deltaTime) {
    const engine::Input& input = GetEngine()->GetInput();
    if (input.GetPointerDown()) {
        StartDrag();
    }
    if (input.GetPointerUp()) {
        _isPressed = false;
    }
    if (input.GetPointer() && _isPressed) {
        Drag(deltaTime);
    }
}

void ShootState::StartDrag() {
    engine::Node& yaw = *_cameraHorizontalRotationParentPoint;
    engine::Node& pitch = *_cameraVerticalRotationParentPoint;
    _isPressed = true;
    _startInputPoint = GetEngine()->GetInput().PointerPosition();
    if (engine::Node* body = _shooter.Body()) {
        _startPlayerForward = body->Forward();
    }
    _startHorForw = yaw.Forward();
    _startCamVertRot = ForwardIn(yaw, pitch);
    _startCamVertRotQuaternion = pitch.LocalRotation();
    _lastDiffInX = 0.0f;
    _lastDiffInY = 0.0f;
}

void ShootState::Drag(float deltaTime) {
    const engine::Input& input = GetEngine()->GetInput();
    const glm::vec2 screen = glm::max(glm::vec2(input.ScreenSize()), glm::vec2(1.0f));
    const glm::vec2 moved = input.PointerPosition() - _startInputPoint;
    const float dx = moved.x / screen.x * _gameConfigs.CameraRotationSpeed;
    const float dy = moved.y / screen.y * _gameConfigs.CameraRotationSpeed;
    if (_defaultPlayerPoint) {
        _lastDiffInX = ShotRules::ClampYaw(_startHorForw, _lastDiffInX, dx, _defaultPlayerPoint->Forward(),
                                           _gameConfigs.HorizontalRotationYAngle);
    }
    _lastDiffInY = ShotRules::ClampPitch(_startCamVertRot, _lastDiffInY, dy, _defaultCameraVertRotForw,
                                         _gameConfigs.VerticalRotationYAngle);
    if (engine::Node* body = _shooter.Body()) {
        const glm::vec3 bodyForward =
            engine::Quaternions::AngleAxis(_lastDiffInX / kBodyShareOfYaw, kUp) * _startPlayerForward;
        body->SetForward(engine::Vectors::Slerp(body->Forward(), bodyForward, deltaTime * kEase));
    }
    engine::Node& yaw = *_cameraHorizontalRotationParentPoint;
    const glm::vec3 yawForward = engine::Quaternions::AngleAxis(_lastDiffInX, kUp) * _startHorForw;
    yaw.SetRotation(engine::Quaternions::Slerp(yaw.Rotation(), engine::Quaternions::LookRotation(yawForward),
                                               Clamp01(_gameConfigs.CameraRotationSmooth * deltaTime)));
    _cameraVerticalRotationParentPoint->SetLocalRotation(
        engine::Quaternions::AngleAxis(-_lastDiffInY, kRight) * _startCamVertRotQuaternion);
}

// On the centre ray, so that the gun points where the ring is, eased into place.
void ShootState::UpdateAimTarget(float deltaTime) {
    engine::Node* camera = Camera();
    if (!_aimTarget || _aimTarget->Parent() == nullptr || camera == nullptr) {
        return;
    }
    const AimRay ray = CentreRay();
    const glm::vec3 goal = _aimTarget->Parent()->InverseTransformPoint(ray.origin + ray.direction * kAimDistance);
    const glm::vec3 local = _aimTarget->LocalPosition();
    _aimTarget->SetLocalPosition(local + (goal - local) * Clamp01(deltaTime * kEase));
}

// From the camera through the ring's centre as the screen shows it. The ring sits below the view's
// centre by a share of the screen's height, so on every screen shape the ray is found from where
// the ring is drawn, not from a fixed angle.
ShootState::AimRay ShootState::CentreRay() const {
    AimRay ray;
    const engine::Node* camera = Camera();
    if (camera == nullptr) {
        return ray;
    }
    ray.origin = camera->Position();
    ray.direction = camera->Forward();
    const engine::Camera* lens = camera->GetComponent<engine::Camera>();
    const ShootingPanel* panel = Panel();
    if (lens == nullptr || panel == nullptr) {
        return ray;
    }
    if (const std::optional<glm::vec2> ring = panel->AimScreenCentre()) {
        ray.direction = lens->ScreenPointToNodeDirection(*ring);
    }
    return ray;
}

void ShootState::UpdateAimTest() {
    const bool onZone = CastCentreRay().zone != nullptr;
    if (onZone == _isPointingOnEnemy) {
        return;
    }
    _isPointingOnEnemy = onZone;
    if (ShootingPanel* panel = Panel()) {
        panel->SetAimInTarget(onZone);
    }
}

// The time past a shot counts towards the next one, so that frames which do not divide the
// interval still fire at the written rate; at most one interval carries, so a long frame fires one
// shot, not a burst.
void ShootState::UpdateFiring(float deltaTime) {
    _currentShootingTimer += deltaTime;
    if (_currentShootingTimer < _shootingRate) {
        return;
    }
    const float carried = std::min(_currentShootingTimer - _shootingRate, _shootingRate);
    Shoot();
    _currentShootingTimer = carried;
}

void ShootState::Shoot() {
    _shooter.PlayFiringAnimation();
    if (CameraMover* rig = _globalSM.StatesData().CameraMover.Get()) {
        rig->Shake("Shot");
    }
    _currentShootingTimer = 0.0f;
    VibrationController::Shot();
    PlayShotSound();
    ++_shots;
    const int pellets = _currentWeaponData != nullptr ? _currentWeaponData->ShotFractionAmount : 0;
    bool anyHit = false;
    std::weak_ptr<bool> alive = _alive;
    _lastShotRays.clear();
    const AimRay centre = CentreRay();
    for (int i = 0; i < pellets; ++i) {
        ShotResult shot = CastSpreadRay(centre);
        if (shot.zone == nullptr) {
            if (engine::Node* camera = Camera()) {
                _shooter.CreateBulletTrail(camera->Position() + shot.direction * kTrailLength);
            }
            continue;
        }
        anyHit = true;
        ++_hits;
        Loom::LoomDelayed::Call(kPelletDelay, [this, alive, shot] {
            if (!alive.expired()) {
                ApplyPellet(shot);
            }
        });
    }
    if (anyHit) {
        if (ShootingPanel* panel = Panel()) {
            panel->TriggerKillmark();
        }
    }
}

void ShootState::PlayShotSound() {
    if (_currentWeaponData == nullptr) {
        return;
    }
    GameSound::Play(_currentWeaponData->ShotSound);
    if (_currentWeaponData->AfterShotSound.empty()) {
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    const std::string after = _currentWeaponData->AfterShotSound;
    Loom::LoomDelayed::Call(std::min(kAfterShotDelay, _shootingRate * 0.5f), [alive, after] {
        if (!alive.expired()) {
            GameSound::Play(after);
        }
    });
}

ShootState::ShotResult ShootState::CastCentreRay() const {
    ShotResult result;
    const engine::Node* camera = Camera();
    if (camera == nullptr) {
        return result;
    }
    const AimRay ray = CentreRay();
    result.direction = ray.direction;
    if (GetEngine()->Physics().Raycast(ray.origin, result.direction, result.hit,
                                       std::numeric_limits<float>::infinity(),
                                       _gameConfigs.ShootTriggerLayer)) {
        result.zone = ShootableOn(result.hit.node.Get());
        result.zoneNode = result.hit.node;
    }
    return result;
}

ShootState::ShotResult ShootState::CastSpreadRay(const AimRay& centre) {
    ShotResult result;
    const engine::Node* camera = Camera();
    if (camera == nullptr) {
        return result;
    }
    engine::Random& random = engine::Random::Shared();
    const float spread = _currentWeaponData->RandomSpreadAngle;
    const float x = random.Range(-spread, spread);
    const float y = random.Range(-spread, spread);
    const float z = random.Range(-spread, spread);
    result.direction = engine::Quaternions::Euler(x, y, z) * centre.direction;
    _lastShotRays.push_back({centre.origin, result.direction});
    _rayHits.clear();
    GetEngine()->Physics().RaycastAll(centre.origin, result.direction, _rayHits,
                                      std::numeric_limits<float>::infinity(), _gameConfigs.ShootTriggerLayer);
    _rayZones.clear();
    for (const engine::RaycastHit& hit : _rayHits) {
        _rayZones.push_back(ShootableOn(hit.node.Get()));
    }
    const int chosen = ShotRules::ChooseHit(_rayZones);
    if (chosen >= 0) {
        result.zone = _rayZones[static_cast<std::size_t>(chosen)];
        result.hit = _rayHits[static_cast<std::size_t>(chosen)];
        result.zoneNode = result.hit.node;
    }
    return result;
}

// Each pellet draws its own damage; the zone's factor applies, and a dead zombie ignores it.
void ShootState::ApplyPellet(const ShotResult& shot) {
    if (!shot.zoneNode || _currentWeaponData == nullptr) {
        return;
    }
    const float random = _currentWeaponData->DamageRandom;
    float damage = _currentWeaponData->Damage + engine::Random::Shared().Range(-random, random);
    _shooter.CreateBulletTrail(shot.hit.point);
    const BodyPart part = shot.zone->GetBodyPartType();
    if (part == BodyPart::Head) {
        damage *= _gameConfigs.HeadDamageMultiplier;
    } else if (part == BodyPart::Torso) {
        damage *= _gameConfigs.TorsoDamageMultiplier;
    }
    shot.zone->DealDamage(damage, shot.hit.point, part);
}

void ShootState::OnStageCleared() {
    BetweenStatesData& data = _globalSM.StatesData();
    if (data.IsLevelEnded) {
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    Loom::LoomDelayed::Call(kClearedDelay, [this, alive] {
        BetweenStatesData& shared = _globalSM.StatesData();
        if (alive.expired() || shared.CoinsController == nullptr) {
            return;
        }
        shared.CoinsController->GrabAllCoins([this, alive] {
            BetweenStatesData& after = _globalSM.StatesData();
            LevelDesignController* level = after.LevelController.Get();
            if (alive.expired() || level == nullptr || after.IsLevelEnded) {
                return;
            }
            if (level->IsLastStage()) {
                after.IsLevelEnded = true;
                _globalSM.Enter<WinState>();
                return;
            }
            level->CurrentPlayerStage += 1;
            _globalSM.Enter<CharacterRunState>();
        });
    });
}

// The rig goes back to the boot scene before the level can unload; the aim target stays on the camera.
void ShootState::Exit() {
    engine::Engine* engine = GetEngine();
    // The fight's screen may stay up after a death; the hint to drag belongs to the fight alone.
    _isShowingTutorial = false;
    if (ShootingPanel* panel = Panel()) {
        panel->ShowDragTutorial(false);
    }
    if (CameraMover* rig = _globalSM.StatesData().CameraMover.Get()) {
        rig->GetNode().SetParent(nullptr, true);
        if (engine != nullptr && engine->Scenes().GetSceneByBuildIndex(0) != nullptr &&
            rig->GetNode().GetScene() != engine->Scenes().GetSceneByBuildIndex(0)) {
            engine->Scenes().MoveNodeToScene(rig->GetNode(), *engine->Scenes().GetSceneByBuildIndex(0));
        }
    }
    if (_cameraHorizontalRotationParentPoint) {
        _cameraHorizontalRotationParentPoint->Destroy();
    }
    if (_enemiesQueueLimiter) {
        _enemiesQueueLimiter->Destroy();
    }
    _cameraHorizontalRotationParentPoint.Reset();
    _cameraVerticalRotationParentPoint.Reset();
    if (engine != nullptr && engine->Storage() != nullptr) {
        const SavePoint save(engine->Storage(), SavePoint::Kind::FightLeft);
        SaveBoxLoader::Write(*engine->Storage(), _mainSB);
    }
}

}  // namespace Tarnwick
