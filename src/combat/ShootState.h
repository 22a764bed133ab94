#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "combat/BodyPart.h"
#include "core/statemachine/IPayloadState.h"
#include "core/statemachine/IUpdateState.h"
#include "engine/events/Subscription.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace engine {
class Engine;
}

namespace Tarnwick {

class IGlobalFlow;
class IShootable;
class IShooter;
class ShootingPanel;
class UIRootCanvas;
class WeaponData;
struct GameConfigs;
struct SaveBox;

// The fight of a stage, entered with whether the camera jumps to its place (true after a run
// without merging). It builds a yaw and a pitch pivot at the character and hangs the camera rig on
// them; drags turn them within the stage's bounds, the character fires while the finger is down,
// and pellets land on hit zones a moment after each shot. When the stage's last zombie dies the
// coins fly in, then the level is won or the character runs on.
class ShootState : public IPayloadState<bool>, public IUpdateState {
public:
    static constexpr float kAimTargetDelay = 0.5f;
    static constexpr float kClearedDelay = 0.3f;
    static constexpr float kPelletDelay = 0.05f;
    static constexpr float kTrailLength = 60.0f;
    static constexpr float kAimDistance = 50.0f;
    static constexpr int kDebugCoins = 10;

    // What a pellet's ray found: the zone (or none) with its hit, and the ray's direction.
    struct ShotResult {
        IShootable* zone = nullptr;
        engine::Handle<engine::Node> zoneNode;
        engine::RaycastHit hit;
        glm::vec3 direction{0.0f};
    };
    // One pellet's ray of the last shot, as it was cast.
    struct PelletRay {
        glm::vec3 origin{0.0f};
        glm::vec3 direction{0.0f};
    };
    using AimRay = PelletRay;

    ShootState(IGlobalFlow& globalSM, const GameConfigs& gameConfigs, UIRootCanvas& uiRoot, SaveBox& mainSB,
               IShooter& shooter);

    void Enter(bool isInstantlySetCameraPos) override;
    void Update() override;
    void Exit() override;

    // For the dump (section `shoot`): the fire timer, whether the view centre is on a zombie, and the
    // shots and the pellets that found a zone since the fight's entry.
    float ShootingTimer() const { return _currentShootingTimer; }
    bool IsPointingOnEnemy() const { return _isPointingOnEnemy; }
    int Shots() const { return _shots; }
    int Hits() const { return _hits; }
    bool IsShowingTutorial() const { return _isShowingTutorial; }
    // The ray from the camera through the ring's centre: where the shots and the aim test go.
    AimRay CentreRay() const;
    // The rays of the last shot's pellets, so that a benchmark can cast the same rays again.
    const std::vector<PelletRay>& LastShotRays() const { return _lastShotRays; }

private:
    nlohmann::ordered_json DumpSection() const;
    engine::Engine* GetEngine() const;
    ShootingPanel* Panel() const;
    void BuildPivots(bool isInstantlySetCameraPos);
    void AttachAimTarget(bool isInstantlySetCameraPos);
    void EaseCameraRig(float deltaTime);
    void UpdateRotation(float deltaTime);
    void StartDrag();
    void Drag(float deltaTime);
    void UpdateAimTarget(float deltaTime);
    void UpdateAimTest();
    void UpdateFiring(float deltaTime);
    void Shoot();
    void PlayShotSound();
    ShotResult CastCentreRay() const;
    ShotResult CastSpreadRay(const AimRay& centre);
    void ApplyPellet(const ShotResult& shot);
    void OnStageCleared();
    engine::Node* Camera() const;

    IGlobalFlow& _globalSM;
    const GameConfigs& _gameConfigs;
    UIRootCanvas& _uiRoot;
    SaveBox& _mainSB;
    IShooter& _shooter;

    engine::Handle<engine::Node> _defaultPlayerPoint;
    engine::Handle<engine::Node> _cameraHorizontalRotationParentPoint;
    engine::Handle<engine::Node> _cameraVerticalRotationParentPoint;
    engine::Handle<engine::Node> _aimTarget;
    engine::Handle<engine::Node> _enemiesQueueLimiter;
    const WeaponData* _currentWeaponData = nullptr;
    glm::quat _startCamVertRotQuaternion{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _startCamVertRot{0.0f, 0.0f, 1.0f};
    glm::vec2 _startInputPoint{0.0f};
    glm::vec3 _startPlayerForward{0.0f, 0.0f, 1.0f};
    glm::vec3 _defaultCameraVertRotForw{0.0f, 0.0f, 1.0f};
    glm::vec3 _startHorForw{0.0f, 0.0f, 1.0f};
    float _lastDiffInX = 0.0f;
    float _lastDiffInY = 0.0f;
    float _currentShootingTimer = 0.0f;
    float _shootingRate = 1.0f;
    bool _isPointingOnEnemy = false;
    bool _isShowingTutorial = false;
    bool _isPressed = false;
    int _shots = 0;
    int _hits = 0;
    std::vector<engine::RaycastHit> _rayHits;
    std::vector<IShootable*> _rayZones;
    std::vector<PelletRay> _lastShotRays;
    // Pending pellets and continuations hold this; a state is never destroyed while the game runs,
    // but a test's may be.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    engine::Subscription _shootDump;
};

}  // namespace Tarnwick
