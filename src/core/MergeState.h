#pragma once

#include "core/statemachine/IState.h"
#include "core/statemachine/IUpdateState.h"

namespace Tarnwick {

class GlobalStateMachine;
class UIRootCanvas;
struct GameConfigs;

// The merge phase before a fight: the merge screen over the merge view of the character. The merge
// screen's play button leaves it for the fight.
class MergeState : public IState, public IUpdateState {
public:
    MergeState(GlobalStateMachine& globalSM, const GameConfigs& gameConfigs, UIRootCanvas& uiRoot)
        : _globalSM(globalSM), _gameConfigs(gameConfigs), _uiRoot(uiRoot) {}

    void Enter() override;
    void Update() override;
    void Exit() override {}

private:
    void EaseCameraToMergeView();

    GlobalStateMachine& _globalSM;
    const GameConfigs& _gameConfigs;
    UIRootCanvas& _uiRoot;
};

}  // namespace Tarnwick
