#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/content/EnumNames.h"
#include "engine/scene/Handle.h"

namespace Tarnwick {

class AdWrapper;

// The rewarded unit. No ad network is connected: it is never ready, never grants a reward, logs its
// calls, and the callbacks it stores are never called.
class AdRewarded {
public:
    using RewardedDelegate = std::function<void()>;

    static constexpr std::string_view _selfName = "[AdRewarded]";

    // Asks for its first ad at once.
    explicit AdRewarded(engine::Handle<AdWrapper> wrapper);

    bool IsGotReward() const { return _isRewardedSuccess; }
    bool IsReady() const { return false; }
    void Request(bool force);

    AdRewarded& Show(std::string_view placeName);
    // The enumerator's own name is the place (FailSkipLevel), not the placement name of RewardPlaceTo.
    template <engine::NamedEnum E>
    AdRewarded& Show(E place) {
        return Show(engine::NameOf(place));
    }
    AdRewarded& Show() { return Show("Unnamed"); }

    AdRewarded& OnReady(RewardedDelegate callback);
    AdRewarded& OnOpened(RewardedDelegate callback);
    AdRewarded& OnClosed(RewardedDelegate callback);
    AdRewarded& OnSuccess(RewardedDelegate callback);
    AdRewarded& OnFailure(RewardedDelegate callback);
    AdRewarded& OnClick(RewardedDelegate callback);
    AdRewarded& ClearCallbacks();

    const std::string& PlaceName() const { return _placeName; }
    const RewardedDelegate& SuccessCallback() const { return _successCallback; }
    // Every slot empty.
    bool HasNoCallbacks() const;
    // The last call made, for the state dump.
    const std::string& LastCall() const { return _lastCall; }

private:
    engine::Handle<AdWrapper> _wrapper;
    int _retryAttempt = 0;
    std::string _placeName;
    bool _isRewardedSuccess = false;
    RewardedDelegate _readyCallback;
    RewardedDelegate _openedCallback;
    RewardedDelegate _closedCallback;
    RewardedDelegate _successCallback;
    RewardedDelegate _clickCallback;
    RewardedDelegate _failureCallback;
    std::string _lastCall;
};

}  // namespace Tarnwick
