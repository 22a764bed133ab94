/*
 * Keeps the ad units, the settings and the pacing values in static members, which the component
 * fills when it awakes and Reset empties. Settings loads the asset on demand, keeps it, and adds
 * the key found outside the content. The units are built with a handle to the component and are
 * reached through the static getters. Ad events go through the Track overloads to StatsWrapper
 * only while loaded settings allow it.
 */
#include "services/AdWrapper.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/content/RuntimeContent.h"
#include "engine/runtime/Engine.h"
#include "framework/log/A.h"
#include "services/AdBanner.h"
#include "services/AdInterstitial.h"
#include "services/AdRewarded.h"
#include "services/StatsWrapper.h"

namespace Tarnwick {

using Loom::A;

engine::Handle<AdWrapper> AdWrapper::_instance;
bool AdWrapper::_isReady = false;
std::unique_ptr<AdBanner> AdWrapper::_banner;
std::unique_ptr<AdRewarded> AdWrapper::_rewarded;
std::unique_ptr<AdInterstitial> AdWrapper::_interstitial;
std::unique_ptr<AdSettings> AdWrapper::_settings;
bool AdWrapper::IsUseDelayBetweenInterstitials = false;
float AdWrapper::DelayBetweenInterstitials = 0.0f;

void AdWrapper::DeclareFields(engine::FieldList<AdWrapper>& fields) {
    fields.Add("hideRewarded", &AdWrapper::hideRewarded);
    fields.Add("hideBanner", &AdWrapper::hideBanner);
    fields.Add("hideInterstitial", &AdWrapper::hideInterstitial);
}

engine::Event<>& AdWrapper::EventReady() {
    // A function-local static is built on the first call, so handlers can subscribe before a
    // facade exists, whatever the order of static initialisation.
    static engine::Event<> event;
    return event;
}

void AdWrapper::Awake() {
    // Must come before Settings, which reaches the engine through _instance; with no instance the
    // load fails.
    _instance = this;
    _isReady = true;
    // If the load fails, the pacing keeps the values it had and the units are created all the
    // same.
    if (const AdSettings* settings = Settings()) {
        IsUseDelayBetweenInterstitials = settings->isUseDelayBetweenInterstitials;
        DelayBetweenInterstitials = settings->delayBetweenInterstitials;
    }
    _interstitial = std::make_unique<AdInterstitial>(this);
    _rewarded = std::make_unique<AdRewarded>(this);
    _banner = std::make_unique<AdBanner>(this);
    _banner->Show();
    // The handler captures this, so its subscription is kept in a member of the same object.
    _pause = GetEngine()->ApplicationPause().SubscribeScoped([this](bool paused) { OnApplicationPause(paused); });
    RegisterDumpSection();
    // Raised last, so that a handler finds the pacing seeded and all three units in place.
    EventReady().Raise();
}

void AdWrapper::Reset() {
    _instance = nullptr;
    _isReady = false;
    _banner.reset();
    _rewarded.reset();
    _interstitial.reset();
    // Dropping the settings makes the next facade load the asset and look up the key afresh.
    _settings.reset();
    IsUseDelayBetweenInterstitials = false;
    DelayBetweenInterstitials = 0.0f;
    EventReady().Clear();
}

const AdSettings* AdWrapper::Settings() {
    // Only success is kept: after a failed load _settings is still empty, so the next call tries
    // again and logs again.
    if (!_settings) {
        const engine::Engine* engine = _instance ? _instance->GetEngine() : nullptr;
        const engine::RuntimeContent* content = engine != nullptr ? engine->Content() : nullptr;
        // A missing engine or missing content becomes a failed result, so it is logged by the same
        // branch as a failed load.
        engine::ContentResult<AdSettings> loaded =
            content != nullptr ? content->LoadSettings<AdSettings>(AdSettings::kAssetName)
                               : engine::ContentResult<AdSettings>::Failed("no content is loaded");
        // The engine cannot be null in this branch: a load succeeds only through content, and
        // content was obtained from the engine.
        if (loaded) {
            _settings = std::make_unique<AdSettings>(std::move(*loaded));
            // The key comes from outside the content; only the setting's name is ever written.
            AdSdkKey::Lookup key = AdSdkKey::Find(engine->DataFolder());
            _settings->sdkKey = std::move(key.key);
            if (!key.problem.empty()) {
                A::Warning(key.problem, kSender);
            }
        } else {
            A::Error(fmt::format("Error getting Settings: {}", loaded.Error()), kSender);
        }
    }
    // Assert is given the failing condition, so it reports when the expression is true. The
    // getters below use it the same way and then return null.
    A::Assert(!_settings, "Can't load AdSettings!", kSender, nullptr, true);
    return _settings.get();
}

AdBanner* AdWrapper::Banner() {
    A::Assert(!_banner, "Banner not initialized!", kSender, nullptr, true);
    return _banner.get();
}

AdRewarded* AdWrapper::Rewarded() {
    A::Assert(!_rewarded, "Rewarded not initialized!", kSender, nullptr, true);
    return _rewarded.get();
}

AdInterstitial* AdWrapper::Interstitial() {
    A::Assert(!_interstitial, "Interstitial not initialized!", kSender, nullptr, true);
    return _interstitial.get();
}

bool AdWrapper::IsReady() {
    if (!_isReady) {
        A::Warning("Not ready yet!", kSender);
    }
    return _isReady;
}

// This getter and the two after it read what is already loaded and do not start a load, so they
// return an empty string until Settings has succeeded.
std::string AdWrapper::BannerKey() const {
    return _settings ? _settings->android.banner : std::string();
}

std::string AdWrapper::InterstitialKey() const {
    return _settings ? _settings->android.interstitial : std::string();
}

std::string AdWrapper::RewardedKey() const {
    return _settings ? _settings->android.rewarded : std::string();
}

// Also false while no settings are loaded; events tracked in that time are dropped, not queued.
bool AdWrapper::TracksStats() {
    return _settings && _settings->trackStats;
}

void AdWrapper::Track(AdId id) {
    if (TracksStats()) {
        StatsWrapper::Track(id);
    }
}

void AdWrapper::Track(AdId id, std::string_view key, std::string_view value) {
    if (TracksStats()) {
        StatsWrapper::Track(id, key, value);
    }
}

void AdWrapper::Track(AdId id, int code, std::string_view placeName) {
    if (TracksStats()) {
        // Both properties are passed as text: code 3 at place LevelBetween gives "code" = "3" and
        // "place" = "LevelBetween".
        StatsWrapper::Track(id, PropertyList{{"code", std::to_string(code)}, {"place", std::string(placeName)}});
    }
}

void AdWrapper::OnApplicationPause(bool paused) {
    // Handlers run before the line is logged, so whatever they log comes ahead of it.
    EventPause.Raise(paused);
    A::Verbose(fmt::format("Application Pause: {}", paused ? "True" : "False"), kSender);
}

void AdWrapper::RegisterDumpSection() {
    // The callback captures nothing and reads the static members when it runs, so it reports the
    // state of that moment and leaves out units that do not exist, as after Reset.
    _dumpSection = GetEngine()->DumpSections().Register("ads", [] {
        nlohmann::ordered_json ads = nlohmann::ordered_json::object();
        if (_banner) {
            ads["banner"] = {{"shown", _banner->IsShown()}, {"lastCall", _banner->LastCall()}};
        }
        if (_interstitial) {
            ads["interstitial"] = {{"ready", _interstitial->IsReady()},
                                   {"place", _interstitial->PlaceName()},
                                   {"lastCall", _interstitial->LastCall()}};
        }
        if (_rewarded) {
            ads["rewarded"] = {{"ready", _rewarded->IsReady()},
                               {"place", _rewarded->PlaceName()},
                               {"lastCall", _rewarded->LastCall()}};
        }
        ads["useDelayBetweenInterstitials"] = IsUseDelayBetweenInterstitials;
        ads["delayBetweenInterstitials"] = DelayBetweenInterstitials;
        // Whether a key was found, never the key.
        ads["sdkKeySet"] = _settings && _settings->sdkKey.IsSet();
        return ads;
    });
}

}  // namespace Tarnwick
