#include "app/GameComponents.h"

#include "combat/ArmorData.h"
#include "combat/EnemyController.h"
#include "combat/LevelDesignController.h"
#include "combat/ShootableTrigger.h"
#include "core/Game.h"
#include "data/InworldMoneyCoin.h"
#include "engine/content/ComponentRegistry.h"
#include "merge/CellContainer.h"
#include "merge/MergePanel.h"
#include "merge/MoneyBar.h"
#include "merge/NewWeaponPanel.h"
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
    registry.Register<InworldMoneyCoin>();
    registry.Register<CellContainer>();
    registry.Register<MergePanel>();
    registry.Register<MoneyBar>();
    registry.Register<NewWeaponPanel>();
}

}  // namespace Tarnwick
