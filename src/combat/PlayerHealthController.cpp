#include "combat/PlayerHealthController.h"

#include "combat/HealthbarContainer.h"

namespace Tarnwick {

void PlayerHealthController::Init(float health, HealthbarContainer* healthbar) {
    _healthbar = healthbar;
    _currentHealth = health;
    _defaultHealth = health;
}

void PlayerHealthController::FullHeal() {
    _currentHealth = _defaultHealth;
    if (_healthbar != nullptr) {
        _healthbar->SetHealthbarValues(1.0f);
    }
}

// The killing hit leaves the bar alone: the character hides it at once.
bool PlayerHealthController::TakeDamage(float damage) {
    if (_isDead) {
        return false;
    }
    _currentHealth -= damage;
    if (_currentHealth <= 0.0f) {
        _isDead = true;
        return true;
    }
    if (_healthbar != nullptr && _defaultHealth > 0.0f) {
        _healthbar->SetHealthbarValues(_currentHealth / _defaultHealth);
    }
    return false;
}

}  // namespace Tarnwick
