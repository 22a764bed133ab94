#include "app/GameComponents.h"

#include "combat/ArmorData.h"
#include "combat/EnemyController.h"
#include "combat/LevelDesignController.h"
#include "combat/ShootableTrigger.h"
#include "core/Game.h"
#include "engine/content/ComponentRegistry.h"
#include "persistence/LevelLoader.h"
#include "persistence/LevelManager.h"
#include "services/AdWrapper.h"
#include "services/DecisionA.h"
#include "services/DecisionB.h"
#include "services/RemoteConfig.h"
#include "services/ResizeScreenHandler.h"
#include "services/StatsWrapper.h"

namespace Tarnwick {

void GameComponents::Register(engine::ComponentRegistry& registry) {
    registry.Register<Game>();
    registry.Register<LevelManager>();
    registry.Register<LevelLoader>();
    registry.Register<LevelDesignController>();
    registry.Register<EnemyController>();
    registry.Register<ArmorData>();
    registry.Register<ShootableTrigger>();
    registry.Register<ResizeScreenHandler>();
    registry.Register<RemoteConfig>();
    registry.Register<DecisionA>();
    registry.Register<DecisionB>();
    registry.Register<StatsWrapper>();
    registry.Register<AdWrapper>();
}

}  // namespace Tarnwick
