#include "core/WinState.h"

namespace Tarnwick {

// Nothing happens here yet: the flow reaches this state and stays in it.
void WinState::Enter() {}

}  // namespace Tarnwick
