/*
 * Binds the keys of the root tuning record to the members of GameConfigs, in the same groups as
 * the struct. Times and distances carry a range with its unit, while multipliers, angles and
 * curves are taken without one. A new setting needs both a member in the struct and a line here.
 */
#include "data/GameConfigs.h"

namespace Tarnwick {

void GameConfigs::DeclareFields(engine::FieldList<GameConfigs>& f) {
    f.Add("ShootTriggerLayer", &GameConfigs::ShootTriggerLayer);
    f.Add("AimVerticalAngleOffset", &GameConfigs::AimVerticalAngleOffset);
    f.Add("WeaponRecoilDuration", &GameConfigs::WeaponRecoilDuration).Range(0, 5, "seconds");
    f.Add("WeaponRecoilCurve", &GameConfigs::WeaponRecoilCurve);
    f.Add("PlayerHealthbarColor", &GameConfigs::PlayerHealthbarColor);
    f.Add("EnemyHealthbarColor", &GameConfigs::EnemyHealthbarColor);
    f.Add("TorsoDamageMultiplier", &GameConfigs::TorsoDamageMultiplier);
    f.Add("HeadDamageMultiplier", &GameConfigs::HeadDamageMultiplier);

    f.Add("HealthToEnemyDamageMultiplier", &GameConfigs::HealthToEnemyDamageMultiplier);

    f.Add("TimeBeforeHideEnemies", &GameConfigs::TimeBeforeHideEnemies).Range(0, 60, "seconds");
    f.Add("StoppingDistance", &GameConfigs::StoppingDistance).Range(0, 50, "metres");
    f.Add("IsEnemiesCastShadows", &GameConfigs::IsEnemiesCastShadows);
    f.Add("TotalZombiesHealthMultiplier", &GameConfigs::TotalZombiesHealthMultiplier);

    f.Add("LevelOfIncrease", &GameConfigs::LevelOfIncrease);
    f.Add("LevelsMultiplierIncrease", &GameConfigs::LevelsMultiplierIncrease);
    f.Add("RewardForZombieMultiplier", &GameConfigs::RewardForZombieMultiplier);

    // Offsets may point either way along an axis, so their ranges run from -100 to 100, while the
    // other ranges here start at 0.
    f.Add("CameraOffset", &GameConfigs::CameraOffset).Range(-100, 100, "metres");
    f.Add("CameraPositionOffsetForMergeState", &GameConfigs::CameraPositionOffsetForMergeState).Range(-100, 100, "metres");
    f.Add("CameraLookOffsetForMergeState", &GameConfigs::CameraLookOffsetForMergeState).Range(-100, 100, "metres");
    f.Add("CameraRotationSpeed", &GameConfigs::CameraRotationSpeed);
    f.Add("CameraRotationSmooth", &GameConfigs::CameraRotationSmooth);
    f.Add("HorizontalRotationYAngle", &GameConfigs::HorizontalRotationYAngle);
    f.Add("VerticalRotationYAngle", &GameConfigs::VerticalRotationYAngle);

    f.Add("LevelOfMergeTutorial", &GameConfigs::LevelOfMergeTutorial);

    f.Add("TimeBeforeLosePanel", &GameConfigs::TimeBeforeLosePanel).Range(0, 30, "seconds");
    f.Add("TimeBeforeWinPanel", &GameConfigs::TimeBeforeWinPanel).Range(0, 30, "seconds");
    f.Add("KillmarkTime", &GameConfigs::KillmarkTime).Range(0, 10, "seconds");

    // CoinsController copies this height, the hop curve and the width when it is constructed,
    // unlike the EndWave values below, which it reads at each collection.
    f.Add("MaxMoneyFlyingHeight", &GameConfigs::MaxMoneyFlyingHeight).Range(0, 50, "metres");
    f.Add("MoneyFlyingCurve", &GameConfigs::MoneyFlyingCurve);
    f.Add("MaxMoneyFlyingWidth", &GameConfigs::MaxMoneyFlyingWidth).Range(0, 50, "metres");
    f.Add("MaxInWorldCoinsAmount", &GameConfigs::MaxInWorldCoinsAmount);
    // The key is spelled exactly like the member, so renaming one means changing the other and the
    // content file too. A duration of 0 is handled: the coin flight then finishes in one step.
    f.Add("EndWaveCoindFlyingDuration", &GameConfigs::EndWaveCoindFlyingDuration).Range(0, 10, "seconds");
    f.Add("EndWaveCoinsFlyingCurve", &GameConfigs::EndWaveCoinsFlyingCurve);
    f.Add("EndWaveCoinsMovementCurve", &GameConfigs::EndWaveCoinsMovementCurve);

    f.Add("IsShowDamageNumbers", &GameConfigs::IsShowDamageNumbers);
    f.Add("IsCanPlayerDead", &GameConfigs::IsCanPlayerDead);
    f.Add("IsShowTutorial", &GameConfigs::IsShowTutorial);

    // The four containers are the only required fields. Code that reads them still tests the
    // result of Get(), as SpawnInworldCoins does, because GameData::Configs can hand out a default
    // record that no file has filled.
    f.Add("PrefabsContainer", &GameConfigs::PrefabsContainer).Required();
    f.Add("WeaponsDataContainer", &GameConfigs::WeaponsDataContainer).Required();
    f.Add("UpgradesController", &GameConfigs::UpgradesController).Required();
    f.Add("LevelsDataContainer", &GameConfigs::LevelsDataContainer).Required();
}

}  // namespace Tarnwick
