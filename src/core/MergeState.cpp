#include "core/MergeState.h"

namespace Tarnwick {

// Nothing happens here yet: the flow reaches this state and stays in it.
void MergeState::Enter() {}

}  // namespace Tarnwick
