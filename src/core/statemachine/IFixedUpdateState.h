#pragma once

#include "core/statemachine/IExitableState.h"

namespace Tarnwick {

// A state that works once per physics step while it is active.
class IFixedUpdateState : public virtual IExitableState {
public:
    virtual void FixedUpdate() = 0;
};

}  // namespace Tarnwick
