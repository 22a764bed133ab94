/*
 * Checks the ad facade, its interstitial, rewarded and banner units, and the rules for the ad SDK
 * key. AddFacade wakes a facade on a node it shares with the analytics facade; tests then use the
 * facade or its static accessors and read the outcome from the units, the captured log, the
 * analytics queue or the state dump. The key tests need no scene: one looks the key up in an
 * environment value and a settings file, the other loads a settings asset that carries it and
 * expects an error.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/ApplicationAssets.h"
#include "engine/content/RuntimeContent.h"
#include "services/AdBanner.h"
#include "services/AdInterstitial.h"
#include "services/AdRewarded.h"
#include "services/AdSdkKey.h"
#include "services/AdWrapper.h"
#include "services/InterPlaceTo.h"
#include "services/RewardPlaceTo.h"
#include "services/StatsWrapper.h"
#include "framework/log/A.h"
#include "support/GameTestFixture.h"
#include "support/TempDir.h"

namespace Tarnwick {
namespace {

using engine::LogSeverity;

// 86 letters and digits: the form of a real key, and a value a test can look for.
const std::string kValidKey = std::string(40, 'k') + "Secret" + std::string(40, '7');

class AdWrapperTest : public zm::test::GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        Loom::A::verbosity = Loom::Verbosity::Verbose;
        Loom::A::stripHtmlTags = true;
        runtime = std::make_unique<engine::RuntimeContent>(engine.Scenes(), Content().Templates(),
                                                           Content().Data().Records());
        engine.SetContent(runtime.get());
    }
    // Builds and wakes the facade. The switch is set before the node joins the scene, because a
    // value set after waking would come too late for what creation does, such as showing the
    // banner.
    AdWrapper& AddFacade(bool hideRewarded = false) {
        // Authored before it wakes up, as content does.
        auto node = std::make_unique<engine::Node>("AdWrapper");
        node->AddComponent<StatsWrapper>();
        AdWrapper& facade = node->AddComponent<AdWrapper>();
        facade.hideRewarded = hideRewarded;
        engine.Scenes().CreateScene("Boot", 0).AddRoot(std::move(node));
        Frames(1);
        return facade;
    }
    std::unique_ptr<engine::RuntimeContent> runtime;
};

TEST_F(AdWrapperTest, PlacementNamesAreFixedAndOutOfRangeIsEmpty) {
    EXPECT_EQ(InterPlaceTo::String(InterPlace::LevelBetween), "inter_level_between");
    EXPECT_EQ(InterPlaceTo::String(InterPlace::LevelRestart), "inter_level_restart");
    // Values on both sides of the range, 3 above and -1 below, give an empty name instead of
    // reading outside it.
    EXPECT_EQ(InterPlaceTo::String(static_cast<InterPlace>(3)), "");
    EXPECT_EQ(InterPlaceTo::String(static_cast<InterPlace>(-1)), "");
    EXPECT_EQ(RewardPlaceTo::String(RewardPlace::FailSkipLevel), "reward_fail_skip_level");
    EXPECT_EQ(RewardPlaceTo::String(RewardPlace::DebriefingBonusUnlock), "reward_debriefing_bonus_unlock");
    EXPECT_EQ(RewardPlaceTo::String(static_cast<RewardPlace>(5)), "");
}

TEST_F(AdWrapperTest, CreationSeedsThePacingCreatesTheUnitsInOrderAndShowsTheBanner) {
    // Asked before a facade exists: the answer is no, with a warning, and the banner is null, so
    // early callers have to check.
    EXPECT_FALSE(AdWrapper::IsReady());
    EXPECT_TRUE(log.Contains(LogSeverity::Warning, "Not ready yet!"));
    EXPECT_EQ(AdWrapper::Banner(), nullptr);

    Loom::A::verbosity = Loom::Verbosity::Verbose;
    log.Clear();
    AddFacade();
    std::vector<std::string> units;
    for (const std::string& text : log.Texts()) {
        for (const char* unit : {"[AdInterstitial]", "[AdRewarded]", "[AdBanner]"}) {
            if (text.find(unit) != std::string::npos) {
                units.push_back(text.substr(text.find(unit)));
            }
        }
    }
    // The order matters: interstitial, rewarded, banner. The rewarded unit requests an ad as soon
    // as it is set up, and the banner shows itself without being asked.
    EXPECT_EQ(units, (std::vector<std::string>{"[AdInterstitial] ► Initialized.", "[AdRewarded] ► Initialized.",
                                               "[AdRewarded] ► Request, isForce: True", "[AdBanner] ► Initialized.",
                                               "[AdBanner] ► Show."}));
    EXPECT_FALSE(AdWrapper::IsUseDelayBetweenInterstitials);
    EXPECT_EQ(AdWrapper::DelayBetweenInterstitials, 25.0f);
    log.Clear();
    EXPECT_TRUE(AdWrapper::IsReady());
    EXPECT_FALSE(log.Contains("Not ready yet!"));
    EXPECT_EQ(AdWrapper::Version(), "1.4.3");
}

TEST_F(AdWrapperTest, TheUnitsAnswerTheirCallsAndNeverShowAnAd) {
    Loom::A::verbosity = Loom::Verbosity::Verbose;
    AddFacade();
    AdInterstitial& interstitial = *AdWrapper::Interstitial();
    AdRewarded& rewarded = *AdWrapper::Rewarded();
    EXPECT_FALSE(interstitial.IsReady());
    EXPECT_FALSE(rewarded.IsReady());

    EXPECT_EQ(interstitial.LastInterstitialTime(), -1.0f);
    interstitial.Show();
    EXPECT_EQ(interstitial.PlaceName(), "Unnamed");
    EXPECT_TRUE(log.Contains("[AdInterstitial] ► Show on `Unnamed` place."));
    // Show returns the unit, so calls chain. Given an InterPlace it logs the enum's name,
    // LevelBetween; given text it keeps that text as the place, and the last call wins:
    // inter_level_fail.
    interstitial.Show(InterPlace::LevelBetween).Show(InterPlaceTo::String(InterPlace::LevelFail));
    EXPECT_TRUE(log.Contains("Show on `LevelBetween` place."));
    EXPECT_EQ(interstitial.PlaceName(), "inter_level_fail");

    rewarded.Show(RewardPlace::LobbyEpic);
    EXPECT_TRUE(log.Contains("[AdRewarded] ► Show on `LobbyEpic`."));
    EXPECT_FALSE(rewarded.IsGotReward());

    int called = 0;
    interstitial.OnClosed([&] { called = 1; }).OnClosed([&] { called = 2; });
    interstitial.ClosedCallback()();
    EXPECT_EQ(called, 2);
    interstitial.OnReady([] {}).ClearCallbacks();
    EXPECT_FALSE(interstitial.ClosedCallback() || interstitial.ReadyCallback() || interstitial.OpenedCallback());
    rewarded.OnSuccess([] {}).OnClick([] {});
    EXPECT_FALSE(rewarded.HasNoCallbacks());
    EXPECT_TRUE(rewarded.ClearCallbacks().HasNoCallbacks());

    interstitial.ResetInterval();
    const float first = interstitial.LastInterstitialTime();
    Frames(30);
    interstitial.ResetInterval();
    // ResetInterval takes a time that moves on with the frames, so after 30 of them the second
    // value must be larger.
    EXPECT_GT(interstitial.LastInterstitialTime(), first);

    log.Clear();
    AdWrapper::Banner()->Hide();
    EXPECT_TRUE(log.Contains("[AdBanner] ► Hide."));
    EXPECT_FALSE(AdWrapper::Banner()->IsBackground());
}

TEST_F(AdWrapperTest, TheRewardedHideSwitchSilencesTheBannersShow) {
    Loom::A::verbosity = Loom::Verbosity::Verbose;
    AddFacade(true);
    // The switch is named for rewarded ads, but what it holds back here is the banner's Show at
    // creation.
    EXPECT_FALSE(log.Contains("Show."));
    EXPECT_FALSE(AdWrapper::Banner()->IsShown());
}

TEST_F(AdWrapperTest, AdEventsReachTheAnalyticsFacadeWithTheirPropertiesInOrderUnlessTrackingIsOff) {
    AdWrapper& facade = AddFacade();
    // The analytics facade is not ready in its first frame, so what reaches it waits in its queue.
    StatsWrapper::Reset();
    // Each form of Track queues its own properties: a number and a place become code and place,
    // with 3 turned into text; a key and a value become one pair; an id alone has no list at all,
    // which differs from an empty one.
    facade.Track(AdId::AdInterShow, 3, InterPlaceTo::String(InterPlace::LevelBetween));
    facade.Track(AdId::AdRewardClick, "place", "reward_lobby_epic");
    facade.Track(AdId::AdBannerClick);
    const std::vector<PendingItem>& queued = StatsWrapper::PendingItems();
    ASSERT_EQ(queued.size(), 3u);
    EXPECT_EQ(queued[0].id.name, "AdInterShow");
    EXPECT_EQ(*queued[0].properties, (PropertyList{{"code", "3"}, {"place", "inter_level_between"}}));
    EXPECT_EQ(*queued[1].properties, (PropertyList{{"place", "reward_lobby_epic"}}));
    EXPECT_FALSE(queued[2].properties.has_value());

    // Switched off while the facade is running; the three forms of Track must each respect it at
    // once, so the queue stays at 3.
    const_cast<AdSettings*>(AdWrapper::Settings())->trackStats = false;
    facade.Track(AdId::AdInterShow, 3, "inter_level_between");
    facade.Track(AdId::AdRewardClick, "place", "x");
    facade.Track(AdId::AdBannerClick);
    EXPECT_EQ(StatsWrapper::PendingItems().size(), 3u);
}

TEST_F(AdWrapperTest, ThePauseRelayRaisesItsEventBeforeItsLogLine) {
    Loom::A::verbosity = Loom::Verbosity::Verbose;
    AdWrapper& facade = AddFacade();
    std::vector<bool> seen;
    // Starts true so that the check below also fails if the handler is never called.
    bool loggedBefore = true;
    facade.EventPause.Subscribe([&](bool paused) {
        seen.push_back(paused);
        loggedBefore = log.Contains("Application Pause:");
    });
    engine.SetApplicationPaused(true);
    EXPECT_EQ(seen, std::vector<bool>{true});
    EXPECT_FALSE(loggedBefore);
    EXPECT_TRUE(log.Contains("[AdWrapper] ► Application Pause: True"));
}

TEST_F(AdWrapperTest, TheDumpShowsEachUnitsStateAndLastCall) {
    AddFacade();
    AdWrapper::Rewarded()->Show(RewardPlace::FailSkipLevel);
    nlohmann::ordered_json state;
    engine.DumpSections().WriteTo(state);
    const nlohmann::ordered_json& ads = state["ads"];
    EXPECT_EQ(ads["banner"]["shown"], true);
    EXPECT_EQ(ads["banner"]["lastCall"], "Show");
    EXPECT_EQ(ads["rewarded"]["lastCall"], "Show FailSkipLevel");
    EXPECT_EQ(ads["interstitial"]["ready"], false);
    EXPECT_EQ(ads["delayBetweenInterstitials"], 25.0);
    EXPECT_EQ(ads["sdkKeySet"], false);
}

// The key never comes from the content, and a message about it names where it was looked for,
// never what was found there.
TEST(AdSdkKeyTest, TheKeyComesFromTheEnvironmentOrTheUsersSettingsAndMustHaveItsForm) {
    zm::test::TempDir dir;
    const std::filesystem::path settings = dir.Path() / "settings.json";
    // Still 86 characters, as one is dropped and one added, so it is the "!" alone that breaks the
    // form.
    const std::string badKey = kValidKey.substr(1) + "!";
    struct Case {
        std::optional<std::string> environment;
        std::optional<std::string> file;
        bool found;
        std::string problem;
    };
    // The environment comes first: the second row succeeds although its file holds a bad key. With
    // no environment value the file is read, and the failing rows expect a message that says what
    // was wrong. One letter too many, 87, is refused like a wrong character.
    const Case cases[] = {
        {kValidKey, std::nullopt, true, ""},
        {kValidKey, R"({"adSdkKey": "short"})", true, ""},
        {std::nullopt, R"({"volume": 3, "adSdkKey": ")" + kValidKey + "\"}", true, ""},
        {badKey, std::nullopt, false, "The ad SDK key in $ZM_AD_SDK_KEY is not 86 ASCII letters and digits"},
        {kValidKey + "a", std::nullopt, false, "in $ZM_AD_SDK_KEY is not 86"},
        {std::nullopt, R"({"adSdkKey": ")" + badKey + "\"}", false, "The ad SDK key in \"adSdkKey\" in "},
        {std::nullopt, R"({"adSdkKey": 12})", false, "is not text"},
        {std::nullopt, R"({"adSdkKey": ")" + kValidKey, false, "is not a JSON object"},
        {std::nullopt, R"({"volume": 3})", false, "\"adSdkKey\" in " + settings.string() + " is missing"},
        {std::nullopt, std::nullopt, false, "No ad SDK key is set ($ZM_AD_SDK_KEY, or \"adSdkKey\" in"},
    };
    for (const Case& c : cases) {
        // Clears the file of the case before, since a case without one expects no settings file at
        // all.
        std::filesystem::remove(settings);
        if (c.file) {
            dir.Write("settings.json", *c.file);
        }
        const std::optional<std::string_view> environment =
            c.environment ? std::optional<std::string_view>(*c.environment) : std::nullopt;
        AdSdkKey::Lookup lookup = AdSdkKey::Find(environment, settings);
        EXPECT_EQ(lookup.key.IsSet(), c.found) << c.problem;
        EXPECT_EQ(lookup.problem.empty(), c.problem.empty()) << lookup.problem;
        EXPECT_NE(lookup.problem.find(c.problem), std::string::npos) << lookup.problem;
        // Looks for a leaked key by two of its parts. The bad key starts with only 39 k's, having
        // lost one, so there the word in the middle is the part that would show.
        EXPECT_EQ(lookup.problem.find(kValidKey.substr(0, 40)), std::string::npos) << lookup.problem;
        EXPECT_EQ(lookup.problem.find("Secret"), std::string::npos) << lookup.problem;
    }
}

TEST(AdSettingsTest, AnAssetThatCarriesTheKeyIsRefused) {
    zm::test::TempDir dir;
    // The key has the right form here, so it is refused for being in the asset at all and not for
    // how it looks.
    dir.Write("settings/Tarnwick/AdSettings.json", R"({"trackStats": true, "sdkKey": ")" + kValidKey + "\"}");
    engine::ContentRoot root(dir.Path());
    engine::ApplicationAssets assets(root);
    engine::ContentReport report;
    assets.Load<AdSettings>("Tarnwick/AdSettings", report);
    EXPECT_TRUE(report.HasErrors());
    EXPECT_NE(report.ToString().find("sdkKey: the ad SDK key is a secret and never lives in the content"),
              std::string::npos)
        << report.ToString();
    EXPECT_EQ(report.ToString().find("Secret"), std::string::npos);
}

}  // namespace
}  // namespace Tarnwick
