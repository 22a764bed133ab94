/*
 * Keeps the banner's shown state and the name of its last call, each call returning the unit
 * itself so that calls can be chained.
 */
#include "services/AdBanner.h"

#include "framework/log/A.h"
#include "services/AdWrapper.h"

namespace Tarnwick {

AdBanner::AdBanner(engine::Handle<AdWrapper> wrapper) : _wrapper(wrapper) {
    Loom::A::Verbose("Initialized.", _selfName);
}

AdBanner& AdBanner::Request() {
    _lastCall = "Request";
    return *this;
}

AdBanner& AdBanner::Show() {
    // Recorded before the early return, so LastCall reads "Show" even when _isShown keeps its old
    // value.
    _lastCall = "Show";
    if (_wrapper && _wrapper->hideRewarded) {
        return *this;
    }
    _isShown = true;
    Loom::A::Verbose("Show.", _selfName);
    return *this;
}

AdBanner& AdBanner::Hide() {
    _lastCall = "Hide";
    _isShown = false;
    Loom::A::Verbose("Hide.", _selfName);
    _isBackgroundExists = false;
    return *this;
}

AdBanner& AdBanner::Destroy() {
    _lastCall = "Destroy";
    return *this;
}

}  // namespace Tarnwick
