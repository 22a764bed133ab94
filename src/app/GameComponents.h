#pragma once

namespace engine {
class ComponentRegistry;
}

namespace Tarnwick {

// The component types of the game that content may name.
struct GameComponents {
    static void Register(engine::ComponentRegistry& registry);
};

}  // namespace Tarnwick
