#include "combat/ShootState.h"

namespace Tarnwick {

// Nothing happens here yet: the flow reaches this state and stays in it.
void ShootState::Enter(bool /*isInstantlySetCameraPos*/) {}

}  // namespace Tarnwick
