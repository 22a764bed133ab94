#include "engine/content/EngineComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void EngineComponents::Register(ComponentRegistry& registry) { registry.Register<MeshRenderer>("MeshRenderer"); }

}  // namespace engine
