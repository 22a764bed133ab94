#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/content/EnumNames.h"
#include "engine/scene/Handle.h"

namespace Tarnwick {

class AdWrapper;

// The interstitial unit. No ad network is connected: it is never ready, logs its calls, and the
// callbacks it stores are never called.
class AdInterstitial {
public:
    using InterstitialDelegate = std::function<void()>;

    static constexpr std::string_view _selfName = "[AdInterstitial]";

    explicit AdInterstitial(engine::Handle<AdWrapper> wrapper);

    // Real time of the last ResetInterval, -1 before any.
    float LastInterstitialTime() const { return _lastInterstitialTime; }
    bool IsReady() const { return false; }
    void Request(bool force);
    AdInterstitial& ResetInterval();

    AdInterstitial& Show(std::string_view placeName);
    // The enumerator's own name is the place (LevelBetween), not the placement name of InterPlaceTo.
    template <engine::NamedEnum E>
    AdInterstitial& Show(E place) {
        return Show(engine::NameOf(place));
    }
    AdInterstitial& Show() { return Show("Unnamed"); }

    AdInterstitial& OnReady(InterstitialDelegate callback);
    AdInterstitial& OnOpened(InterstitialDelegate callback);
    AdInterstitial& OnClosed(InterstitialDelegate callback);
    AdInterstitial& ClearCallbacks();

    const std::string& PlaceName() const { return _placeName; }
    const InterstitialDelegate& ReadyCallback() const { return _readyCallback; }
    const InterstitialDelegate& OpenedCallback() const { return _openedCallback; }
    const InterstitialDelegate& ClosedCallback() const { return _closedCallback; }
    // The last call made, for the state dump.
    const std::string& LastCall() const { return _lastCall; }

private:
    engine::Handle<AdWrapper> _wrapper;
    int _retryAttempt = 0;
    std::string _placeName;
    float _lastInterstitialTime = -1.0f;
    InterstitialDelegate _readyCallback;
    InterstitialDelegate _openedCallback;
    InterstitialDelegate _closedCallback;
    std::string _lastCall;
};

}  // namespace Tarnwick
