#pragma once

namespace Tarnwick {

class HealthbarContainer;

// The player character's health: full and current health, the one death, and the bar it drives.
// A full heal restores health but never revives; death ends the level anyway.
class PlayerHealthController {
public:
    void Init(float health, HealthbarContainer* healthbar);
    void FullHeal();
    // True only for the hit that kills: at 0 or below. Hits after death change nothing.
    bool TakeDamage(float damage);

    float CurrentHealth() const { return _currentHealth; }
    float DefaultHealth() const { return _defaultHealth; }
    bool IsDead() const { return _isDead; }

private:
    HealthbarContainer* _healthbar = nullptr;
    float _currentHealth = 0.0f;
    float _defaultHealth = 0.0f;
    bool _isDead = false;
};

}  // namespace Tarnwick
