/*
 * Entering puts the skin into its idle pose through PlayIdle.
 */
#include "combat/PlayerIdleState.h"

#include "combat/PlayerSkin.h"

namespace Tarnwick {

void PlayerIdleState::Enter() {
    _skin.PlayIdle(true);
}

}  // namespace Tarnwick
