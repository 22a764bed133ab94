#pragma once

namespace engine {

class ComponentRegistry;

// The engine's own component types that content may place (renderers, cameras, lights, effects,
// colliders, UI elements). The game adds its types through its own registration.
struct EngineComponents {
    static void Register(ComponentRegistry& registry);
};

}  // namespace engine
