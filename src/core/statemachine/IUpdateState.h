#pragma once

#include "core/statemachine/IExitableState.h"

namespace Tarnwick {

// A state that works once per frame while it is active.
class IUpdateState : public virtual IExitableState {
public:
    virtual void Update() = 0;
};

}  // namespace Tarnwick
