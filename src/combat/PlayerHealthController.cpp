#include "combat/PlayerHealthController.h"

#include <algorithm>
#include <cmath>

#include "combat/HealthbarContainer.h"

namespace Tarnwick {

namespace {
constexpr float kSnap = 1e-3f;
}  // namespace

void PlayerHealthController::Init(float health) {
    _currentHealth = health;
    _defaultHealth = health;
    _shownFraction = 1.0f;
}

void PlayerHealthController::FullHeal() {
    _currentHealth = _defaultHealth;
}

bool PlayerHealthController::TakeDamage(float damage) {
    if (_isDead) {
        return false;
    }
    ++_blows;
    _currentHealth -= damage;
    if (_currentHealth <= 0.0f) {
        _isDead = true;
        return true;
    }
    return false;
}

// The display eases as the zombies' bars do, and a death takes it all the way down.
void PlayerHealthController::EaseShown(float deltaTime) {
    const float target = TargetFraction();
    _shownFraction = HealthbarContainer::Ease(_shownFraction, target, deltaTime);
    // The easing only nears its target: the last thousandth is taken at once, so an empty bar reads 0.
    if (std::abs(_shownFraction - target) < kSnap) {
        _shownFraction = target;
    }
}

float PlayerHealthController::TargetFraction() const {
    if (_isDead || _defaultHealth <= 0.0f) {
        return 0.0f;
    }
    return std::clamp(_currentHealth / _defaultHealth, 0.0f, 1.0f);
}

}  // namespace Tarnwick
