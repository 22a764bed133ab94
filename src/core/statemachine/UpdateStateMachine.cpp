/*
 * Keeps three views of the active state, one per frame phase, and forwards each phase through its
 * own view. A phase the state does not implement does nothing.
 */
#include "core/statemachine/UpdateStateMachine.h"

namespace Tarnwick {

void UpdateStateMachine::UpdateState() {
    if (_updateState != nullptr) {
        _updateState->Update();
    }
}

void UpdateStateMachine::FixedUpdateState() {
    if (_fixedUpdateState != nullptr) {
        _fixedUpdateState->FixedUpdate();
    }
}

void UpdateStateMachine::LateUpdateState() {
    if (_lateUpdateState != nullptr) {
        _lateUpdateState->LateUpdate();
    }
}

void UpdateStateMachine::OnActiveStateChanged(IExitableState& state) {
    // A failed cast gives null, which also drops the previous state's pointer, so all three are
    // assigned on each change.
    _updateState = dynamic_cast<IUpdateState*>(&state);
    _fixedUpdateState = dynamic_cast<IFixedUpdateState*>(&state);
    _lateUpdateState = dynamic_cast<ILateUpdateState*>(&state);
}

}  // namespace Tarnwick
