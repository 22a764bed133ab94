#pragma once

#include "core/statemachine/IState.h"

namespace Tarnwick {

// The merge phase before a fight. Registered so the flow's graph is complete; the merge board's
// work comes with the board.
class MergeState : public IState {
public:
    void Enter() override;
    void Exit() override {}
};

}  // namespace Tarnwick
