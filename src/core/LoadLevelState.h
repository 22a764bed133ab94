#pragma once

#include "core/flow/LevelLoadingType.h"
#include "core/statemachine/IPayloadState.h"

namespace engine {
class Node;
}

namespace Tarnwick {

class GlobalStateMachine;
class LevelDesignController;
class LevelManager;
struct GameConfigs;
struct SaveBox;

// Loads the level the loading type asks for and, once its scene is the active one, sets the level
// up: the level controller, the player character, the zombies, the camera, the lobby and the board.
class LoadLevelState : public IPayloadState<LevelLoadingType> {
public:
    LoadLevelState(LevelManager& levelManager, GlobalStateMachine& globalSM, SaveBox& mainSB,
                   const GameConfigs& gameConfigs)
        : _levelManager(levelManager), _globalSM(globalSM), _mainSB(mainSB), _gameConfigs(gameConfigs) {}

    void Enter(LevelLoadingType loadingType) override;
    void Exit() override {}

private:
    void RequestLevel(LevelLoadingType loadingType);
    void SetUpLevel();
    // The level's one controller, or null (reported) when the scene has none or it has no stage.
    LevelDesignController* FindLevelController() const;
    void ForceMergeAfterDefeat(LevelDesignController& level);
    // The node the camera frames: the character, or while there is none, the first end point.
    engine::Node* PlaceCharacter(engine::Node& firstEndPoint);
    void PlaceCamera(engine::Node& target);
    void RestoreBoard();

    LevelManager& _levelManager;
    GlobalStateMachine& _globalSM;
    SaveBox& _mainSB;
    const GameConfigs& _gameConfigs;
};

}  // namespace Tarnwick
