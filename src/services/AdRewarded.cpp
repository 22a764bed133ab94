/*
 * Holds the rewarded unit's place, last call, reward flag and six callback slots. Construction
 * already makes a first Request, so LastCall reads "Request" before a caller has done anything.
 * The callback setters and Show return the unit so that they can be chained, and setting a
 * callback replaces the one stored before.
 */
#include "services/AdRewarded.h"

#include <fmt/format.h>

#include "framework/log/A.h"

namespace Tarnwick {

AdRewarded::AdRewarded(engine::Handle<AdWrapper> wrapper) : _wrapper(wrapper) {
    Loom::A::Verbose("Initialized.", _selfName);
    Request(true);
}

void AdRewarded::Request(bool force) {
    _lastCall = "Request";
    Loom::A::Verbose(fmt::format("Request, isForce: {}", force ? "True" : "False"), _selfName);
}

AdRewarded& AdRewarded::Show(std::string_view placeName) {
    _placeName = std::string(placeName);
    // Each showing starts without a reward, so one from an earlier place cannot count for this
    // one.
    _isRewardedSuccess = false;
    _lastCall = "Show " + _placeName;
    Loom::A::Verbose("Show on `" + _placeName + "`.", _selfName);
    return *this;
}

AdRewarded& AdRewarded::OnReady(RewardedDelegate callback) {
    _readyCallback = std::move(callback);
    return *this;
}

AdRewarded& AdRewarded::OnOpened(RewardedDelegate callback) {
    _openedCallback = std::move(callback);
    return *this;
}

AdRewarded& AdRewarded::OnClosed(RewardedDelegate callback) {
    _closedCallback = std::move(callback);
    return *this;
}

AdRewarded& AdRewarded::OnSuccess(RewardedDelegate callback) {
    _successCallback = std::move(callback);
    return *this;
}

AdRewarded& AdRewarded::OnFailure(RewardedDelegate callback) {
    _failureCallback = std::move(callback);
    return *this;
}

AdRewarded& AdRewarded::OnClick(RewardedDelegate callback) {
    _clickCallback = std::move(callback);
    return *this;
}

AdRewarded& AdRewarded::ClearCallbacks() {
    // The loop goes over addresses so that it empties the members themselves, not copies. A new
    // slot must be added here and in HasNoCallbacks, or its callback would outlive the clearing
    // unnoticed.
    for (RewardedDelegate* slot : {&_readyCallback, &_openedCallback, &_closedCallback, &_successCallback,
                                   &_clickCallback, &_failureCallback}) {
        *slot = nullptr;
    }
    return *this;
}

bool AdRewarded::HasNoCallbacks() const {
    for (const RewardedDelegate* slot : {&_readyCallback, &_openedCallback, &_closedCallback, &_successCallback,
                                         &_clickCallback, &_failureCallback}) {
        // An empty std::function tests false. With only OnClick set, the loop passes four empty
        // slots and returns false at the fifth.
        if (*slot) {
            return false;
        }
    }
    return true;
}

}  // namespace Tarnwick
