#pragma once

#include "core/statemachine/IState.h"

namespace Tarnwick {

// A won level. Registered so the flow's graph is complete; the victory comes with the win and
// lose screens.
class WinState : public IState {
public:
    void Enter() override;
    void Exit() override {}
};

}  // namespace Tarnwick
