/*
 * Entering plays the skin's dead pose and changes nothing else.
 */
#include "combat/PlayerDeathState.h"

#include "combat/PlayerSkin.h"

namespace Tarnwick {

void PlayerDeathState::Enter() {
    _skin.PlayDead();
}

}  // namespace Tarnwick
