#pragma once

#include "core/statemachine/IState.h"

namespace Tarnwick {

class GlobalStateMachine;
class UIRootCanvas;
struct GameConfigs;

// The screen before a level: the lobby panel over the level's view while the curtain fades out, the
// camera on the merge view. The lobby's start button leaves it.
class LobbyState : public IState {
public:
    LobbyState(UIRootCanvas& uiRoot, GlobalStateMachine& globalSM, const GameConfigs& gameConfigs)
        : _uiRoot(uiRoot), _globalSM(globalSM), _gameConfigs(gameConfigs) {}

    void Enter() override;
    void Exit() override {}

private:
    void MoveCameraToMergeView();

    UIRootCanvas& _uiRoot;
    GlobalStateMachine& _globalSM;
    const GameConfigs& _gameConfigs;
};

}  // namespace Tarnwick
