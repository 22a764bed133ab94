#include "core/LoseState.h"

namespace Tarnwick {

// Nothing happens here yet: the flow reaches this state and stays in it.
void LoseState::Enter() {}

}  // namespace Tarnwick
