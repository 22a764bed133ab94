/*
 * Keeps the pending delayed calls in a list, counts them down once per frame and drops those that
 * have finished. Each accepted call gets a pointer back to the scenario, which is cleared when the
 * call leaves the list or the scenario is destroyed. While the lock count is above zero, adding
 * and removing only queue a change, and the last unlock applies the queue in order. This count is
 * separate from the base scenario's own, which guards its systems.
 */
#include "framework/core/LoomDelayedCallScenario.h"

#include <algorithm>
#include <utility>

#include "engine/time/Time.h"
#include "framework/core/LoomEngine.h"

namespace Loom::Core {
namespace {

// Room for a busy level's worth of calls, so that adding them rarely grows the lists.
constexpr std::size_t kInitialCallCapacity = 256;
constexpr std::size_t kInitialPendingCapacity = 32;

}  // namespace

LoomDelayedCallScenario::LoomDelayedCallScenario() : LoomBaseScenario("DelayedCalls") {
    _delayedCalls.reserve(kInitialCallCapacity);
    _callPending.reserve(kInitialPendingCapacity);
}

LoomDelayedCallScenario::~LoomDelayedCallScenario() {
    // Holders may keep their calls; killing one later must not reach a scenario that is gone.
    for (const std::shared_ptr<DelayedCall>& call : _delayedCalls) {
        call->_scenario = nullptr;
    }
    for (const PendingCall& pending : _callPending) {
        pending.call->_scenario = nullptr;
    }
}

// A null or finished call is ignored. The back pointer is set even for a call that is only queued,
// so the destructor has to clear the queued ones as well.
void LoomDelayedCallScenario::AddCall(std::shared_ptr<DelayedCall> call) {
    if (!call || call->IsFinished()) {
        return;
    }
    call->_scenario = this;
    if (_lockCount > 0) {
        _callPending.push_back({std::move(call), false});
        return;
    }
    _delayedCalls.push_back(std::move(call));
}

void LoomDelayedCallScenario::RemoveCall(const DelayedCall& call) {
    if (_lockCount == 0) {
        Erase(call);
        return;
    }
    // The queue takes shared ownership, since the caller's reference alone would not keep the call
    // alive until the walk ends.
    std::shared_ptr<DelayedCall> queued = FindQueuedOrListed(call);
    if (queued) {
        _callPending.push_back({std::move(queued), true});
    }
}

void LoomDelayedCallScenario::Execute() {
    // The scenario's own systems run before the lock is taken, so a call they add enters the list
    // directly and is counted down this same frame. One of them may also disable the scenario,
    // which the check below then sees.
    LoomBaseScenario::Execute();
    if (!IsEnabled()) {
        return;
    }
    ++_lockCount;
    const engine::Time* time = LoomEngine::GetTime();
    const float scaledTime = time != nullptr ? time->DeltaTime() : 0.0f;
    const float unscaledTime = time != nullptr ? time->UnscaledDeltaTime() : 0.0f;
    CountDown(scaledTime, unscaledTime);
    Unlock();
}

void LoomDelayedCallScenario::CountDown(float scaledTime, float unscaledTime) {
    bool anyFinished = false;
    // Newest first. The list cannot change during the walk (changes are queued), so indices hold.
    for (std::size_t index = _delayedCalls.size(); index-- > 0;) {
        DelayedCall& call = *_delayedCalls[index];
        // Update runs on its own line because inside the `||` below it would be skipped once one
        // call had finished.
        const bool finished = call.Update(call.isUnscaledTime ? unscaledTime : scaledTime);
        anyFinished = anyFinished || finished;
    }
    if (anyFinished) {
        // Dropping waits until after the walk, as erasing inside it would shift the indices.
        DropFinished();
    }
}

void LoomDelayedCallScenario::DropFinished() {
    // One pass that keeps the order of the rest and reuses the list's storage.
    std::erase_if(_delayedCalls, [](const std::shared_ptr<DelayedCall>& call) {
        if (!call->IsFinished()) {
            return false;
        }
        call->_scenario = nullptr;
        return true;
    });
}

void LoomDelayedCallScenario::Unlock() {
    if (_lockCount == 0) {
        return;
    }
    --_lockCount;
    if (_lockCount == 0) {
        ApplyPending();
    }
}

// An action that adds a call and then removes it leaves two entries: the first appends the call,
// the second finds it in the list and erases it. Any other order would leave the call pending.
void LoomDelayedCallScenario::ApplyPending() {
    for (PendingCall& pending : _callPending) {
        if (pending.remove) {
            Erase(*pending.call);
        } else if (pending.call->IsFinished()) {
            // The call finished while it was waiting, so it never joins the list.
            pending.call->_scenario = nullptr;
        } else {
            _delayedCalls.push_back(std::move(pending.call));
        }
    }
    _callPending.clear();
}

// A call that is no longer listed, such as one already dropped as finished, is left alone. The
// back pointer is cleared before the erase, which may release the last owner.
void LoomDelayedCallScenario::Erase(const DelayedCall& call) {
    auto found =
        std::find_if(_delayedCalls.begin(), _delayedCalls.end(),
                     [&call](const std::shared_ptr<DelayedCall>& listed) { return listed.get() == &call; });
    if (found == _delayedCalls.end()) {
        return;
    }
    (*found)->_scenario = nullptr;
    _delayedCalls.erase(found);
}

std::shared_ptr<DelayedCall> LoomDelayedCallScenario::FindQueuedOrListed(const DelayedCall& call) const {
    for (const std::shared_ptr<DelayedCall>& listed : _delayedCalls) {
        if (listed.get() == &call) {
            return listed;
        }
    }
    // Calls still waiting to join are searched too, so an action can remove a call that it has
    // just added.
    for (const PendingCall& pending : _callPending) {
        if (!pending.remove && pending.call.get() == &call) {
            return pending.call;
        }
    }
    return nullptr;
}

}  // namespace Loom::Core
