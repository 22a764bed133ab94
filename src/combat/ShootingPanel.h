#pragma once

#include <glm/vec3.hpp>

#include "screens/UICanvasPanel.h"

namespace Tarnwick {

// The fight's screen: the aim marker, the hit marker, damage numbers, the coin counter and the
// aiming hint.
class ShootingPanel : public UICanvasPanel {
public:
    void SpawnDamageNumber(int damage, const glm::vec3& worldPosition);

protected:
    void LocalInit() override {}
};

}  // namespace Tarnwick
