#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/FieldList.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "services/AdId.h"
#include "services/AdSettings.h"

namespace Tarnwick {

class AdBanner;
class AdInterstitial;
class AdRewarded;

// The advertising facade, on an object of the boot scene; everything it offers is static. When it
// is created it loads its settings, seeds the interstitial pacing, creates the banner,
// interstitial and rewarded units and shows the banner. It relays the application's pause and
// forwards ad events to the analytics facade. No ad network is connected: the units only log.
class AdWrapper : public engine::Component {
public:
    using WrapperDelegate = std::function<void()>;
    using WrapperPauseDelegate = std::function<void(bool aPaused)>;

    static constexpr std::string_view kSender = "[AdWrapper]";

    // --- settings (authored on the boot object) ---
    bool hideRewarded = false;
    bool hideBanner = false;
    bool hideInterstitial = false;

    // Raised when the application is paused (true) or resumed (false).
    engine::Event<bool> EventPause;
    // Raised once the facade is set up.
    static engine::Event<>& EventReady();

    static AdWrapper* Current() { return _instance.Get(); }
    static std::string_view Version() { return "1.4.3"; }
    // Loads the asset on first use; null when it cannot be loaded (logged).
    static const AdSettings* Settings();
    // The units; each asserts when the facade has not created it.
    static AdBanner* Banner();
    static AdRewarded* Rewarded();
    static AdInterstitial* Interstitial();
    // Warns while no facade was created.
    static bool IsReady();

    // The interstitial pacing: seeded from the settings, written by the remote configuration.
    static bool IsUseDelayBetweenInterstitials;
    static float DelayBetweenInterstitials;

    // The ad-unit identifiers of the platform this build runs on.
    std::string BannerKey() const;
    std::string InterstitialKey() const;
    std::string RewardedKey() const;

    // Ad events to the analytics facade, unless the settings turn tracking off.
    void Track(AdId id);
    void Track(AdId id, std::string_view key, std::string_view value);
    void Track(AdId id, int code, std::string_view placeName);

    // Back to the state before any facade existed. For tests and a fresh program.
    static void Reset();

    static void DeclareFields(engine::FieldList<AdWrapper>& fields);

protected:
    void Awake() override;

private:
    static bool TracksStats();
    void OnApplicationPause(bool paused);
    void RegisterDumpSection();

    static engine::Handle<AdWrapper> _instance;
    static bool _isReady;
    static std::unique_ptr<AdBanner> _banner;
    static std::unique_ptr<AdRewarded> _rewarded;
    static std::unique_ptr<AdInterstitial> _interstitial;
    static std::unique_ptr<AdSettings> _settings;

    engine::Subscription _pause;
    engine::Subscription _dumpSection;
};

}  // namespace Tarnwick
