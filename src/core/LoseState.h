#pragma once

#include "core/statemachine/IState.h"

namespace Tarnwick {

class GlobalStateMachine;
class UIRootCanvas;
struct GameConfigs;
struct SaveBox;

// A lost level: the loss is saved and reported at once, the zombies stop, the coins on the ground
// are collected, and the defeat panel follows TimeBeforeLosePanel seconds after them.
class LoseState : public IState {
public:
    LoseState(GlobalStateMachine& globalSM, UIRootCanvas& uiRoot, const GameConfigs& gameConfigs, SaveBox& mainSB)
        : _globalSM(globalSM), _uiRoot(uiRoot), _gameConfigs(gameConfigs), _mainSB(mainSB) {}

    void Enter() override;
    void Exit() override {}

private:
    void ShowPanelLater();

    GlobalStateMachine& _globalSM;
    UIRootCanvas& _uiRoot;
    const GameConfigs& _gameConfigs;
    SaveBox& _mainSB;
};

}  // namespace Tarnwick
