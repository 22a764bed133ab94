#pragma once

#include <functional>

namespace Loom {

namespace Core {
class LoomDelayedCallScenario;
}

// One action waiting to run once after a delay. The delayed-call scenario counts it down every frame;
// holders keep it (it is shared) to cancel it, change its action or switch it to unscaled time.
//
// A call finishes once: when its action runs, or when it is killed. A finished call never runs again,
// and killing it again does nothing.
class DelayedCall {
public:
    using Action = std::function<void()>;

    DelayedCall(float seconds, Action process);
    DelayedCall(const DelayedCall&) = delete;
    DelayedCall& operator=(const DelayedCall&) = delete;

    // Cancels the call and takes it out of its scenario. It stops at once: a call killed by another
    // call's action in the same frame does not run in that frame either.
    void Kill();
    // Counts down in unscaled time (pauses and time scale do not affect it) when `unscaled` is set.
    DelayedCall& SetUpdate(bool unscaled);
    // Replaces the action; ignored once the call has finished.
    DelayedCall& SetProcess(Action process);
    // Counts down by `frameTime`; once nothing is left, runs the action and reports finished.
    bool Update(float frameTime);
    bool IsFinished() const { return _finished; }

    // Remaining time in seconds.
    float delay;
    bool isUnscaledTime = false;

private:
    friend class Core::LoomDelayedCallScenario;

    Action _process;
    bool _finished = false;
    // The scenario that counts the call down; set while the call is in it (or queued to join it).
    Core::LoomDelayedCallScenario* _scenario = nullptr;
};

}  // namespace Loom
