#pragma once

#include "core/statemachine/IExitableState.h"

namespace Tarnwick {

// A state entered with one value; a pair of values travels as one pair.
template <class TPayload>
class IPayloadState : public virtual IExitableState {
public:
    virtual void Enter(TPayload payload) = 0;
};

}  // namespace Tarnwick
