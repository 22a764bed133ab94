#include "combat/ShootingPanel.h"

namespace Tarnwick {

void ShootingPanel::SpawnDamageNumber(int /*damage*/, const glm::vec3& /*worldPosition*/) {}

}  // namespace Tarnwick
