#pragma once

#include "core/statemachine/IExitableState.h"

namespace Tarnwick {

// A state entered without a payload.
class IState : public virtual IExitableState {
public:
    virtual void Enter() = 0;
};

}  // namespace Tarnwick
