#pragma once

#include "core/statemachine/IState.h"

namespace Tarnwick {

class GlobalStateMachine;
class UIRootCanvas;
struct GameConfigs;
struct SaveBox;

// A won level: the win is saved and reported at once, so leaving the game during the pause keeps
// it, and the victory panel follows after TimeBeforeWinPanel seconds.
class WinState : public IState {
public:
    WinState(GlobalStateMachine& globalSM, UIRootCanvas& uiRoot, const GameConfigs& gameConfigs, SaveBox& mainSB)
        : _globalSM(globalSM), _uiRoot(uiRoot), _gameConfigs(gameConfigs), _mainSB(mainSB) {}

    void Enter() override;
    void Exit() override {}

private:
    void SaveWin();
    GlobalStateMachine& _globalSM;
    UIRootCanvas& _uiRoot;
    const GameConfigs& _gameConfigs;
    SaveBox& _mainSB;
};

}  // namespace Tarnwick
