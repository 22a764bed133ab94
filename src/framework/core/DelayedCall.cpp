#include "framework/core/DelayedCall.h"

#include <utility>

#include "framework/core/LoomDelayedCallScenario.h"

namespace Loom {

DelayedCall::DelayedCall(float seconds, Action process) : delay(seconds), _process(std::move(process)) {}

void DelayedCall::Kill() {
    if (_finished) {
        return;
    }
    _finished = true;
    _process = nullptr;
    if (_scenario != nullptr) {
        _scenario->RemoveCall(*this);
    }
}

DelayedCall& DelayedCall::SetUpdate(bool unscaled) {
    isUnscaledTime = unscaled;
    return *this;
}

DelayedCall& DelayedCall::SetProcess(Action process) {
    if (!_finished) {
        _process = std::move(process);
    }
    return *this;
}

bool DelayedCall::Update(float frameTime) {
    if (_finished) {
        return true;
    }
    delay -= frameTime;
    if (delay > 0.0f) {
        return false;
    }
    // Finished before the action runs and moved out of the member, so that the action may kill or
    // re-aim this very call without destroying the function that is running.
    _finished = true;
    Action process = std::move(_process);
    _process = nullptr;
    if (process) {
        process();
    }
    return true;
}

}  // namespace Loom
