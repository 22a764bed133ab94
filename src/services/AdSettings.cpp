/*
 * Ties the settings' members to their names in the asset and rejects an asset that carries the key
 * itself.
 */
#include "services/AdSettings.h"

#include <fmt/format.h>

namespace Tarnwick {

void AdSettings::PlatformKey::DeclareFields(engine::FieldList<PlatformKey>& fields) {
    fields.Add("rewarded", &PlatformKey::rewarded);
    fields.Add("interstitial", &PlatformKey::interstitial);
    fields.Add("banner", &PlatformKey::banner);
}

void AdSettings::DeclareFields(engine::FieldList<AdSettings>& fields) {
    fields.Add("debugModeAdSdk", &AdSettings::debugModeAdSdk);
    fields.Add("trackStats", &AdSettings::trackStats);
    fields.Add("ios", &AdSettings::ios);
    fields.Add("android", &AdSettings::android);
    fields.Add("isUseDelayBetweenInterstitials", &AdSettings::isUseDelayBetweenInterstitials);
    // The upper bound is one day: 24 hours of 3600 seconds.
    fields.Add("delayBetweenInterstitials", &AdSettings::delayBetweenInterstitials).Range(0, 86400, "seconds");
}

// The sdkKey member is left out of DeclareFields because it is filled after loading. Here an asset
// that has the name at its top level, whatever its value, gets an error that says where the key
// belongs.
void AdSettings::Validate(const engine::JsonReader& source) const {
    if (source.Value().contains("sdkKey")) {
        source.Field("sdkKey").Error(fmt::format(
            "the ad SDK key is a secret and never lives in the content: set ${} or \"{}\" in <data-dir>/{}",
            AdSdkKey::kEnvironmentVariable, AdSdkKey::kSettingsField, AdSdkKey::kSettingsFile));
    }
}

}  // namespace Tarnwick
