#pragma once

#include <string>
#include <string_view>

#include "engine/content/FieldList.h"
#include "services/AdSdkKey.h"

namespace Tarnwick {

// The ad settings asset "Tarnwick/AdSettings". The SDK key is not among its fields: it is a secret
// and comes from outside the content (AdSdkKey); an asset that names it is refused.
struct AdSettings {
    static constexpr std::string_view kAssetName = "Tarnwick/AdSettings";

    // The ad network's unit identifiers on one platform.
    struct PlatformKey {
        std::string rewarded;
        std::string interstitial;
        std::string banner;

        static void DeclareFields(engine::FieldList<PlatformKey>& fields);
    };

    bool debugModeAdSdk = false;
    // Forward ad events to the analytics facade.
    bool trackStats = true;
    PlatformKey ios;
    PlatformKey android;
    // The seeds of the interstitial pacing.
    bool isUseDelayBetweenInterstitials = false;
    float delayBetweenInterstitials = 25.0f;

    // Filled when the asset is loaded, from the setting outside the content.
    AdSdkKey sdkKey;

    static void DeclareFields(engine::FieldList<AdSettings>& fields);
    void Validate(const engine::JsonReader& source) const;
};

}  // namespace Tarnwick
