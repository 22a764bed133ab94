/*
 * Entering the state starts the skin's shooting pose, nothing else.
 */
#include "combat/PlayerAimingState.h"

#include "combat/PlayerSkin.h"

namespace Tarnwick {

void PlayerAimingState::Enter() {
    _skin.PlayShooting();
}

}  // namespace Tarnwick
