#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "data/LevelsDataContainer.h"
#include "data/PrefabsContainer.h"
#include "data/UpgradesController.h"
#include "data/WeaponsDataContainer.h"
#include "engine/content/Color.h"
#include "engine/content/FieldList.h"
#include "engine/content/LayerMask.h"
#include "engine/content/RecordRef.h"
#include "engine/tween/AnimationCurve.h"

namespace Tarnwick {

// The root tuning record: every global setting of the game and the four container records. It is
// loaded once before the game starts and read-only afterwards; everyone holds it by reference.
struct GameConfigs {
    // Shooting
    engine::LayerMask ShootTriggerLayer;
    // Positive values put the aim point below the view centre.
    float AimVerticalAngleOffset = 0.0f;
    float WeaponRecoilDuration = 0.3f;
    // Shape of the weapon's recoil kick over its duration, over 0..1.
    engine::AnimationCurve WeaponRecoilCurve;
    engine::Color PlayerHealthbarColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color EnemyHealthbarColor{0.0f, 0.0f, 0.0f, 0.0f};
    float TorsoDamageMultiplier = 1.5f;
    float HeadDamageMultiplier = 2.0f;

    // Player settings
    float HealthToEnemyDamageMultiplier = 6.0f;

    // Enemies settings
    float TimeBeforeHideEnemies = 5.0f;
    float StoppingDistance = 2.0f;
    bool IsEnemiesCastShadows = false;
    float TotalZombiesHealthMultiplier = 0.5f;

    // Reward
    // 0 keeps the stage reward from ever stepping up.
    std::int32_t LevelOfIncrease = 4;
    float LevelsMultiplierIncrease = 1.0f;
    float RewardForZombieMultiplier = 1.25f;

    // Camera settings
    glm::vec3 CameraOffset{0.0f};
    glm::vec3 CameraPositionOffsetForMergeState{0.0f};
    glm::vec3 CameraLookOffsetForMergeState{0.0f};
    float CameraRotationSpeed = 10.0f;
    float CameraRotationSmooth = 15.0f;
    float HorizontalRotationYAngle = 100.0f;
    float VerticalRotationYAngle = 50.0f;

    // Tutorial settings
    std::int32_t LevelOfMergeTutorial = 1;

    // UI settings
    float TimeBeforeLosePanel = 3.0f;
    float TimeBeforeWinPanel = 0.5f;
    // Real time.
    float KillmarkTime = 0.1f;

    // Money flying
    float MaxMoneyFlyingHeight = 1.0f;
    // Height profile of a dropped coin's hop, over 0..1.
    engine::AnimationCurve MoneyFlyingCurve;
    float MaxMoneyFlyingWidth = 1.0f;
    std::int32_t MaxInWorldCoinsAmount = 4;
    float EndWaveCoindFlyingDuration = 1.0f;
    // Arc height and progress profiles of the coins flying to the player when a stage ends.
    engine::AnimationCurve EndWaveCoinsFlyingCurve;
    engine::AnimationCurve EndWaveCoinsMovementCurve;

    // Game settings
    bool IsShowDamageNumbers = false;
    bool IsCanPlayerDead = false;
    bool IsShowTutorial = true;

    // Containers and configs
    engine::RecordRef<::Tarnwick::PrefabsContainer> PrefabsContainer;
    engine::RecordRef<::Tarnwick::WeaponsDataContainer> WeaponsDataContainer;
    engine::RecordRef<::Tarnwick::UpgradesController> UpgradesController;
    engine::RecordRef<::Tarnwick::LevelsDataContainer> LevelsDataContainer;

    static void DeclareFields(engine::FieldList<GameConfigs>& fields);
};

}  // namespace Tarnwick
