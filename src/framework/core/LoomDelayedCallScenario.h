#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "framework/core/DelayedCall.h"
#include "framework/core/LoomBaseScenario.h"

namespace Loom::Core {

// Counts down the pending delayed calls once per frame, with the scaled or unscaled frame time of the
// engine's clock (`LoomEngine::SetTime`; without a clock both are 0). The newest call is counted first,
// so calls that expire in the same frame run newest first.
//
// Calls added or removed while the frame's walk runs (from inside an action) are queued and applied
// in the order asked for when the walk ends, so a call added from an action is first counted down on
// the next frame, even with delay 0. Level loads and unloads do not touch the pending calls. While the
// scenario is disabled its calls wait where they are.
class LoomDelayedCallScenario : public LoomBaseScenario {
public:
    LoomDelayedCallScenario();
    ~LoomDelayedCallScenario() override;

    void AddCall(std::shared_ptr<DelayedCall> call);
    // Takes the call out of the list; does nothing if it is not there.
    void RemoveCall(const DelayedCall& call);
    // Calls in the list, not counting those queued to join it.
    std::size_t CallCount() const { return _delayedCalls.size(); }

    void Execute() override;

private:
    struct PendingCall {
        std::shared_ptr<DelayedCall> call;
        bool remove;
    };

    void CountDown(float scaledTime, float unscaledTime);
    void DropFinished();
    void Unlock();
    void ApplyPending();
    void Erase(const DelayedCall& call);
    std::shared_ptr<DelayedCall> FindQueuedOrListed(const DelayedCall& call) const;

    std::vector<std::shared_ptr<DelayedCall>> _delayedCalls;
    std::vector<PendingCall> _callPending;
    int _lockCount = 0;
};

}  // namespace Loom::Core
