/*
 * Records what callers ask of the interstitial: a place, the last call, a time stamp and three
 * callbacks. Apart from Request, the calls return the unit so that they can be chained. Show does
 * not touch the time stamp; ResetInterval alone moves it.
 */
#include "services/AdInterstitial.h"

#include "engine/time/Time.h"
#include "framework/core/LoomEngine.h"
#include "framework/log/A.h"

namespace Tarnwick {

AdInterstitial::AdInterstitial(engine::Handle<AdWrapper> wrapper) : _wrapper(wrapper) {
    Loom::A::Verbose("Initialized.", _selfName);
}

void AdInterstitial::Request(bool /*force*/) {
    _lastCall = "Request";
}

AdInterstitial& AdInterstitial::ResetInterval() {
    _lastCall = "ResetInterval";
    const engine::Time* time = Loom::Core::LoomEngine::GetTime();
    // Without a time source the stamp becomes 0 and not the initial -1, so a reset can still be
    // told from none.
    _lastInterstitialTime = time != nullptr ? static_cast<float>(time->RealtimeSinceStartup()) : 0.0f;
    return *this;
}

AdInterstitial& AdInterstitial::Show(std::string_view placeName) {
    _placeName = std::string(placeName);
    _lastCall = "Show " + _placeName;
    Loom::A::Verbose("Show on `" + _placeName + "` place.", _selfName);
    return *this;
}

AdInterstitial& AdInterstitial::OnReady(InterstitialDelegate callback) {
    _readyCallback = std::move(callback);
    return *this;
}

AdInterstitial& AdInterstitial::OnOpened(InterstitialDelegate callback) {
    _openedCallback = std::move(callback);
    return *this;
}

AdInterstitial& AdInterstitial::OnClosed(InterstitialDelegate callback) {
    _closedCallback = std::move(callback);
    return *this;
}

// Only the callbacks go; the place, the last call and the time stamp stay.
AdInterstitial& AdInterstitial::ClearCallbacks() {
    _readyCallback = nullptr;
    _openedCallback = nullptr;
    _closedCallback = nullptr;
    return *this;
}

}  // namespace Tarnwick
