/*
 * Turns named game moments into pulses on one shared haptics device, each effect passing fixed
 * numbers to Play, which drops them unless a device is bound and the setting is on.
 */
#include "screens/VibrationController.h"

#include "engine/haptics/Haptics.h"

namespace Tarnwick {

engine::Haptics* VibrationController::_haptics = nullptr;
bool VibrationController::_enabled = true;

void VibrationController::Button() {
    Play(0.2f, 0.05f, 0.05f);
}

void VibrationController::Shot() {
    Play(0.2f, 0.07f, 0.05f);
}

void VibrationController::DestroyEnemy() {
    Play(0.3f, 0.15f, 0.2f);
}

void VibrationController::EnemyExplosion() {
    Play(0.3f, 0.1f, 0.1f);
}

// Felt through a shot's tremble: twice as strong and long enough to stand out from the fire.
void VibrationController::PlayerHit() {
    Play(0.6f, 0.25f, 0.15f);
}

void VibrationController::SetHaptics(engine::Haptics* haptics) {
    _haptics = haptics;
}

// The comparison matters when a second engine has bound its haptics before the first goes away:
// the late release then changes neither the pointer nor the setting.
void VibrationController::ReleaseHaptics(const engine::Haptics* haptics) {
    if (_haptics == haptics) {
        _haptics = nullptr;
        _enabled = true;
    }
}

void VibrationController::Play(float amplitude, float frequency, float duration) {
    if (_haptics != nullptr && _enabled) {
        _haptics->Play(amplitude, frequency, duration);
    }
}

}  // namespace Tarnwick
