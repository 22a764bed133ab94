#pragma once

#include "core/statemachine/IState.h"

namespace Tarnwick {

class GlobalStateMachine;

// The flow's first state: asks for the saved level at once, then reports the game's start.
class StartGameState : public IState {
public:
    explicit StartGameState(GlobalStateMachine& globalSM) : _globalSM(globalSM) {}

    void Enter() override;
    void Exit() override {}

private:
    GlobalStateMachine& _globalSM;
};

}  // namespace Tarnwick
