/*
 * Registers the bootstrap component with the engine's component registry under the name "Game".
 */
#include "core/GameComponents.h"

#include "core/Game.h"
#include "engine/content/ComponentRegistry.h"

namespace Tarnwick {

void GameComponents::Register(engine::ComponentRegistry& registry) { registry.Register<Game>("Game"); }

}  // namespace Tarnwick
