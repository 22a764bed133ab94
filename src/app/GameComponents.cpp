#include "app/GameComponents.h"

#include "combat/ArmorData.h"
#include "combat/EnemyController.h"
#include "combat/LevelDesignController.h"
#include "combat/ShootableTrigger.h"
#include "core/Game.h"
#include "engine/content/ComponentRegistry.h"
#include "persistence/LevelLoader.h"
#include "persistence/LevelManager.h"

namespace Tarnwick {

void GameComponents::Register(engine::ComponentRegistry& registry) {
    registry.Register<Game>("Game");
    registry.Register<LevelManager>("LevelManager");
    registry.Register<LevelLoader>("LevelLoader");
    registry.Register<LevelDesignController>("LevelDesignController");
    registry.Register<EnemyController>("EnemyController");
    registry.Register<ArmorData>("ArmorData");
    registry.Register<ShootableTrigger>("ShootableTrigger");
}

}  // namespace Tarnwick
