#pragma once

namespace engine {
class Haptics;
}  // namespace engine

namespace Tarnwick {

// The game's haptic effects: the four of buttons, shots, destruction and explosions, and a longer,
// stronger pulse for a blow the character takes. They play on the haptics of the engine the screen
// root runs in (nowhere before it exists) while the saved vibration setting is on.
class VibrationController {
public:
    static void Button();
    static void Shot();
    static void DestroyEnemy();
    static void EnemyExplosion();
    static void PlayerHit();

    // The screen root binds its engine's haptics at start; a test without a root binds its own.
    static void SetHaptics(engine::Haptics* haptics);
    // Unbinds `haptics` if they are the ones bound (an engine going away), and turns the effects
    // back on for whoever binds next.
    static void ReleaseHaptics(const engine::Haptics* haptics);
    // The saved vibration setting: off, the effects play nowhere.
    static void SetEnabled(bool enabled) { _enabled = enabled; }
    static bool Enabled() { return _enabled; }

private:
    static void Play(float amplitude, float frequency, float duration);

    static engine::Haptics* _haptics;
    static bool _enabled;
};

}  // namespace Tarnwick
