#pragma once

#include "core/statemachine/IState.h"

namespace Tarnwick {

// A lost level. Registered so the flow's graph is complete; the defeat comes with the win and
// lose screens.
class LoseState : public IState {
public:
    void Enter() override;
    void Exit() override {}
};

}  // namespace Tarnwick
