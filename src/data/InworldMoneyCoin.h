#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace Tarnwick {

// One dropped coin lying in the level. The coins controller sets and moves it; nothing is authored.
class InworldMoneyCoin : public engine::Component {
public:
    // Progress of the drop hop, 0..1; above 1 the coin rests or is being collected.
    float TMovement = 0.0f;
    float SpeedRandomization = 1.0f;
    // Horizontal scatter, y = 0, at most 1 long.
    glm::vec3 MovementDirection{0.0f};
    glm::vec3 StartPos{0.0f};
    std::int32_t MoneyAmount = 0;
};

}  // namespace Tarnwick
