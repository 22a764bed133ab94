#pragma once

#include "core/statemachine/IExitableState.h"

namespace Tarnwick {

// A state that works after all other per-frame work while it is active.
class ILateUpdateState : public virtual IExitableState {
public:
    virtual void LateUpdate() = 0;
};

}  // namespace Tarnwick
