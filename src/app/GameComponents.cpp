/*
 * Makes the game's own component types known to a component registry, one Register call per type.
 * GameContent calls it in its constructor, right after the engine's components went into the same
 * registry. That registry is then handed to the template library and the scene loader, so the
 * types have to be in it before the first template or scene is read.
 */
#include "app/GameComponents.h"

#include "combat/ArmorData.h"
#include "combat/CameraMover.h"
#include "combat/DragToAimPanel.h"
#include "combat/EdgeMarkers.h"
#include "combat/EnemyController.h"
#include "combat/HealthbarContainer.h"
#include "combat/LevelDesignController.h"
#include "combat/LoomCameraShake.h"
#include "combat/PlayerCharacterContainer.h"
#include "combat/PlayerSkin.h"
#include "combat/ShootableTrigger.h"
#include "combat/ShootingPanel.h"
#include "combat/StageDots.h"
#include "core/Game.h"
#include "core/LosePanel.h"
#include "core/WinPanel.h"
#include "data/InworldMoneyCoin.h"
#include "data/WeaponContainer.h"
#include "engine/content/ComponentRegistry.h"
#include "merge/CellContainer.h"
#include "merge/MergePanel.h"
#include "screens/MoneyBar.h"
#include "merge/NewWeaponPanel.h"
#include "persistence/LevelLoader.h"
#include "persistence/LevelManager.h"
#include "screens/Curtain.h"
#include "screens/SaveProblemLine.h"
#include "screens/LobbyPanel.h"
#include "screens/PausePanel.h"
#include "screens/SettingsToggles.h"
#include "screens/UIRootCanvas.h"
#include "services/AdWrapper.h"
#include "services/DecisionA.h"
#include "services/DecisionB.h"
#include "services/RemoteConfig.h"
#include "services/ResizeScreenHandler.h"
#include "services/StatsWrapper.h"

namespace Tarnwick {

// The caller owns the registry, and the function keeps no state of its own. A new component that
// content is to name needs its header above and a line here.
void GameComponents::Register(engine::ComponentRegistry& registry) {
    // LevelContentCheck counts this type: exactly one in the boot scene, none in a level scene.
    registry.Register<Game>();
    registry.Register<LevelManager>();
    registry.Register<SettingsToggles>();
    registry.Register<LevelLoader>();
    registry.Register<ResizeScreenHandler>();
    // A listed level must carry this one on its root object named "Stage".
    registry.Register<LevelDesignController>();
    // The content check gathers these as the level's zombies and tests where each one stands on
    // the navigation mesh.
    registry.Register<EnemyController>();
    registry.Register<PlayerCharacterContainer>();
    registry.Register<PlayerSkin>();
    registry.Register<HealthbarContainer>();
    registry.Register<WeaponContainer>();
    registry.Register<ArmorData>();
    registry.Register<ShootableTrigger>();
    registry.Register<InworldMoneyCoin>();
    registry.Register<UIRootCanvas>();
    registry.Register<Curtain>();
    registry.Register<SaveProblemLine>();
    registry.Register<LobbyPanel>();
    registry.Register<PausePanel>();
    registry.Register<MergePanel>();
    registry.Register<CellContainer>();
    registry.Register<MoneyBar>();
    registry.Register<NewWeaponPanel>();
    registry.Register<ShootingPanel>();
    registry.Register<EdgeMarkers>();
    registry.Register<StageDots>();
    registry.Register<DragToAimPanel>();
    registry.Register<WinPanel>();
    registry.Register<LosePanel>();

    // The camera rig.
    registry.Register<CameraMover>();
    registry.Register<LoomCameraShake>();

    // The platform services.
    registry.Register<RemoteConfig>();
    registry.Register<DecisionA>();
    registry.Register<DecisionB>();
    registry.Register<StatsWrapper>();
    registry.Register<AdWrapper>();
}

}  // namespace Tarnwick
