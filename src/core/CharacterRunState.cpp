#include "core/CharacterRunState.h"

namespace Tarnwick {

// Nothing happens here yet: the flow reaches this state and stays in it.
void CharacterRunState::Enter() {}

}  // namespace Tarnwick
