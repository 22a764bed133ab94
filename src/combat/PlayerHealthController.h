#pragma once

#include <cstdint>

namespace Tarnwick {

// The player character's health: full and current health, the one death, and the fraction the fight
// screen's health display shows, eased toward the health left. A full heal restores health but never
// revives; death ends the level anyway.
class PlayerHealthController {
public:
    void Init(float health);
    void FullHeal();
    // True only for the hit that kills: at 0 or below. Hits after death change nothing.
    bool TakeDamage(float damage);
    // One easing step of the shown fraction toward the health left (0 once dead).
    void EaseShown(float deltaTime);

    float CurrentHealth() const { return _currentHealth; }
    float DefaultHealth() const { return _defaultHealth; }
    bool IsDead() const { return _isDead; }
    // Health left over full health, within 0 to 1.
    float TargetFraction() const;
    float ShownFraction() const { return _shownFraction; }
    // The blows taken so far, the killing one included.
    std::int32_t Blows() const { return _blows; }

private:
    float _currentHealth = 0.0f;
    float _defaultHealth = 0.0f;
    float _shownFraction = 1.0f;
    std::int32_t _blows = 0;
    bool _isDead = false;
};

}  // namespace Tarnwick
