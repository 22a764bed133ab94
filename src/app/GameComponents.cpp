#include "app/GameComponents.h"

#include "combat/ArmorData.h"
#include "combat/CameraMover.h"
#include "combat/EnemyController.h"
#include "combat/LevelDesignController.h"
#include "combat/LoomCameraShake.h"
#include "combat/ShootableTrigger.h"
#include "core/Game.h"
#include "engine/content/ComponentRegistry.h"
#include "persistence/LevelLoader.h"
#include "persistence/LevelManager.h"

namespace Tarnwick {

void GameComponents::Register(engine::ComponentRegistry& registry) {
    registry.Register<Game>();
    registry.Register<LevelManager>();
    registry.Register<LevelLoader>();
    registry.Register<LevelDesignController>();
    registry.Register<EnemyController>();
    registry.Register<ArmorData>();
    registry.Register<ShootableTrigger>();

    // The camera rig.
    registry.Register<CameraMover>();
    registry.Register<LoomCameraShake>();
}

}  // namespace Tarnwick
