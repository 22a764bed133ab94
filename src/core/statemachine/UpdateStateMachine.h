#pragma once

#include "core/statemachine/IExitableState.h"
#include "core/statemachine/IFixedUpdateState.h"
#include "core/statemachine/ILateUpdateState.h"
#include "core/statemachine/IUpdateState.h"
#include "core/statemachine/StateMachine.h"

namespace Tarnwick {

// A machine whose owner forwards the frame to it. Each call reaches the state active at that moment,
// and only if it implements the matching interface; a switch made during Update shows from the next
// call on.
class UpdateStateMachine : public StateMachine {
public:
    virtual void UpdateState();
    virtual void FixedUpdateState();
    virtual void LateUpdateState();

protected:
    UpdateStateMachine() = default;

private:
    // The interfaces are looked up when the state becomes active, not with a cast every frame.
    void OnActiveStateChanged(IExitableState& state) override;

    IUpdateState* _updateState = nullptr;
    IFixedUpdateState* _fixedUpdateState = nullptr;
    ILateUpdateState* _lateUpdateState = nullptr;
};

}  // namespace Tarnwick
