#pragma once

#include <glm/vec3.hpp>

namespace Tarnwick {

// Where collected coins fly: the player character, once the fight has one.
class ICoinsCollector {
public:
    virtual ~ICoinsCollector() = default;
    // Read every frame of the flight, so the coins follow a moving player.
    virtual glm::vec3 CollectorPosition() const = 0;
};

}  // namespace Tarnwick
