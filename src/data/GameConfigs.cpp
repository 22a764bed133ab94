/*
 * Maps the members of the root tuning record to their content keys, group by group in the order of
 * the struct. The plain settings are optional and start from the initialisers in the header, while
 * the four container references are required. The strings are what content files are written
 * against, so a member can be renamed freely but a changed string also needs the content changed.
 */
#include "data/GameConfigs.h"

namespace Tarnwick {

void GameConfigs::DeclareFields(engine::FieldList<GameConfigs>& f) {
    f.Add("ShootTriggerLayer", &GameConfigs::ShootTriggerLayer);
    f.Add("AimVerticalAngleOffset", &GameConfigs::AimVerticalAngleOffset);
    f.Add("WeaponRecoilDuration", &GameConfigs::WeaponRecoilDuration);
    // The curves have no initialiser in the struct, so an omitted one is whatever a
    // default-constructed AnimationCurve is.
    f.Add("WeaponRecoilCurve", &GameConfigs::WeaponRecoilCurve);
    // Both bar colours start with all four components at zero until content sets them.
    f.Add("PlayerHealthbarColor", &GameConfigs::PlayerHealthbarColor);
    f.Add("EnemyHealthbarColor", &GameConfigs::EnemyHealthbarColor);
    f.Add("TorsoDamageMultiplier", &GameConfigs::TorsoDamageMultiplier);
    f.Add("HeadDamageMultiplier", &GameConfigs::HeadDamageMultiplier);

    f.Add("HealthToEnemyDamageMultiplier", &GameConfigs::HealthToEnemyDamageMultiplier);

    f.Add("TimeBeforeHideEnemies", &GameConfigs::TimeBeforeHideEnemies);
    f.Add("StoppingDistance", &GameConfigs::StoppingDistance);
    f.Add("IsEnemiesCastShadows", &GameConfigs::IsEnemiesCastShadows);
    f.Add("TotalZombiesHealthMultiplier", &GameConfigs::TotalZombiesHealthMultiplier);

    f.Add("LevelOfIncrease", &GameConfigs::LevelOfIncrease);
    f.Add("LevelsMultiplierIncrease", &GameConfigs::LevelsMultiplierIncrease);
    f.Add("RewardForZombieMultiplier", &GameConfigs::RewardForZombieMultiplier);

    f.Add("CameraOffset", &GameConfigs::CameraOffset);
    f.Add("CameraPositionOffsetForMergeState", &GameConfigs::CameraPositionOffsetForMergeState);
    f.Add("CameraLookOffsetForMergeState", &GameConfigs::CameraLookOffsetForMergeState);
    f.Add("CameraRotationSpeed", &GameConfigs::CameraRotationSpeed);
    f.Add("CameraRotationSmooth", &GameConfigs::CameraRotationSmooth);
    f.Add("HorizontalRotationYAngle", &GameConfigs::HorizontalRotationYAngle);
    f.Add("VerticalRotationYAngle", &GameConfigs::VerticalRotationYAngle);

    f.Add("LevelOfMergeTutorial", &GameConfigs::LevelOfMergeTutorial);

    f.Add("TimeBeforeLosePanel", &GameConfigs::TimeBeforeLosePanel);
    f.Add("TimeBeforeWinPanel", &GameConfigs::TimeBeforeWinPanel);
    f.Add("KillmarkTime", &GameConfigs::KillmarkTime);

    f.Add("MaxMoneyFlyingHeight", &GameConfigs::MaxMoneyFlyingHeight);
    f.Add("MoneyFlyingCurve", &GameConfigs::MoneyFlyingCurve);
    f.Add("MaxMoneyFlyingWidth", &GameConfigs::MaxMoneyFlyingWidth);
    f.Add("MaxInWorldCoinsAmount", &GameConfigs::MaxInWorldCoinsAmount);
    // The key is spelled Coind, like the member, and content has to match it letter by letter.
    f.Add("EndWaveCoindFlyingDuration", &GameConfigs::EndWaveCoindFlyingDuration);
    f.Add("EndWaveCoinsFlyingCurve", &GameConfigs::EndWaveCoinsFlyingCurve);
    f.Add("EndWaveCoinsMovementCurve", &GameConfigs::EndWaveCoinsMovementCurve);

    // The switches differ in their defaults: IsShowDamageNumbers and IsCanPlayerDead start false,
    // IsShowTutorial starts true.
    f.Add("IsShowDamageNumbers", &GameConfigs::IsShowDamageNumbers);
    f.Add("IsCanPlayerDead", &GameConfigs::IsCanPlayerDead);
    f.Add("IsShowTutorial", &GameConfigs::IsShowTutorial);

    // Unlike a number, a reference has no default the struct could supply, which is why these four
    // are required. Each member has the name of its own type, so the header has to write the types
    // with the ::Tarnwick qualifier.
    f.Add("PrefabsContainer", &GameConfigs::PrefabsContainer).Required();
    f.Add("WeaponsDataContainer", &GameConfigs::WeaponsDataContainer).Required();
    f.Add("UpgradesController", &GameConfigs::UpgradesController).Required();
    f.Add("LevelsDataContainer", &GameConfigs::LevelsDataContainer).Required();
}

}  // namespace Tarnwick
