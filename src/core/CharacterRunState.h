#pragma once

#include "core/statemachine/IState.h"

namespace Tarnwick {

// The run from a cleared stage to the next one's end point. Registered so the flow's graph is
// complete; the run comes with the character.
class CharacterRunState : public IState {
public:
    void Enter() override;
    void Exit() override {}
};

}  // namespace Tarnwick
