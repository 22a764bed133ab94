/*
 * Checks how configuration values are found, overridden by debug keys, parsed into numbers, mapped
 * to decisions and announced when an update comes in. The first fixture puts a store component
 * with hand-made items into a scene, while the tests read through static calls that also work with
 * no store. Reads are judged by what they return and by what they log, so the log is often cleared
 * just before the step under test. The second fixture adds the game's boot components and follows
 * an update through to the interstitial settings.
 */
#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/content/RuntimeContent.h"
#include "framework/log/A.h"
#include "persistence/LevelLoader.h"
#include "persistence/LevelManager.h"
#include "services/AdWrapper.h"
#include "services/ConfigId.h"
#include "services/DecisionA.h"
#include "services/DecisionB.h"
#include "services/RemoteConfig.h"
#include "support/GameTestFixture.h"

namespace Tarnwick {
namespace {

using Item = RemoteConfig::ConfigItem;
using Kind = RemoteConfig::Kind;
using engine::LogSeverity;

class RemoteConfigTest : public zm::test::GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        // Verbose with tags stripped, so that detail lines are logged and can be compared as plain
        // text.
        Loom::A::verbosity = Loom::Verbosity::Verbose;
        Loom::A::stripHtmlTags = true;
    }
    // A live store with the given items; its object also carries two decisions.
    RemoteConfig& AddStore(std::vector<Item> items) {
        // Creates a scene only when none is active; AddBoot later adds its own node to the same
        // active scene.
        engine::Scene& scene = engine.Scenes().ActiveScene() != nullptr ? *engine.Scenes().ActiveScene()
                                                                        : engine.Scenes().CreateScene("Boot", 0);
        engine::Node& node = scene.CreateNode("RemoteConfig");
        decisionA = &node.AddComponent<DecisionA>();
        decisionB = &node.AddComponent<DecisionB>();
        RemoteConfig& store = node.AddComponent<RemoteConfig>();
        // Items are built before the components exist, so their decisions arrive with a key alone
        // and get their pointers here.
        for (Item& item : items) {
            for (RemoteConfig::DecisionItem& decision : item.decisions) {
                if (decision.key == "A") {
                    decision.decision = decisionA;
                } else if (decision.key == "B") {
                    decision.decision = decisionB;
                }
            }
        }
        store.configs = std::move(items);
        Frames(1);
        return store;
    }

    static Item Config(std::string name, std::string value) {
        return {Kind::Config, std::move(name), std::move(value), {}, false, false, {}};
    }
    // Decisions keyed A and B; the store points them at its two decision components.
    static Item Test(std::string name, std::string key) {
        // For an ABTest item the value is the key of its default decision, so it has to be A or B
        // for the default to be found.
        return {Kind::ABTest, std::move(name), std::move(key), {}, false, false, {{"A", {}}, {"B", {}}}};
    }

    DecisionA* decisionA = nullptr;
    DecisionB* decisionB = nullptr;
};

TEST_F(RemoteConfigTest, SplitIntegerValuesOverwriteOnlyTheDefaultsThatParse) {
    struct Case {
        const char* value;
        // Contents after the call of an array that held {1, 20} before it.
        std::array<int, 2> expected;
        // Set when the number of parts differs from the array's size; a part that merely fails to
        // parse gives no warning.
        bool warns;
    };
    // A wrong count writes nothing: "5" is one part and "1//20" three, so even their valid numbers
    // are dropped. With two parts each stands alone: in "9999999999/4" the first overflows int and
    // keeps 1 while the second becomes 4. Blanks around a part and a plus sign are accepted.
    const Case cases[] = {
        {"0/30", {0, 30}, false},  {"1/abc", {1, 20}, false}, {"5", {1, 20}, true},
        {"1//20", {1, 20}, true},  {" +7 / -3 ", {7, -3}, false}, {"", {1, 20}, true},
        {"9999999999/4", {1, 4}, false},
    };
    AddStore({Config("InterSetup", "1/20")});
    for (const Case& c : cases) {
        RemoteConfig::SetDebugKey(ConfigId::InterSetup, c.value);
        // Setting a debug key logs a line too; clearing here leaves only those of the read.
        log.Clear();
        // Fresh defaults for each case, or numbers from the one before could pass for kept
        // defaults.
        std::array<int, 2> values{1, 20};
        RemoteConfig::GetConfigAsInt(ConfigId::InterSetup, '/', values);
        EXPECT_EQ(values, c.expected) << c.value;
        const std::string warning =
            std::string("Length of config values is not equals to server version! (value=") + c.value + ")";
        EXPECT_EQ(log.Contains(LogSeverity::Warning, warning), c.warns) << c.value;
    }
}

TEST_F(RemoteConfigTest, AMissingItemIsReportedAndADebugKeyStillSuppliesItsValue) {
    AddStore({Config("InterSetup", "1/20")});
    EXPECT_EQ(RemoteConfig::GetConfig(ConfigId::InterDebrief), "");
    EXPECT_TRUE(log.Contains(LogSeverity::Error, "Can't find `InterDebrief` test! (-1)"));
    // The placeholder for a missing item counts as an `ABTest`, hence this message besides the
    // error.
    EXPECT_TRUE(log.Contains(LogSeverity::Warning,
                             "Requesting `InterDebrief` as config value but it's a `ABTest` value."));
    EXPECT_EQ(RemoteConfig::GetConfigAsInt(ConfigId::InterDebrief), -1);

    RemoteConfig::SetDebugKey(ConfigId::InterDebrief, "0/30");
    log.Clear();
    EXPECT_EQ(RemoteConfig::GetConfig(ConfigId::InterDebrief), "0/30");
    // The debug key supplies the value but doesn't silence the lookup: the item is still missing,
    // so one error and one warning appear again.
    EXPECT_EQ(log.Count(LogSeverity::Error), 1u);
    EXPECT_EQ(log.Count(LogSeverity::Warning), 1u);
}

TEST_F(RemoteConfigTest, TheFirstItemOfANameWinsAndReadsCopyIt) {
    AddStore({Config("InterFromLvl", "3"), Config("InterFromLvl", "8")});
    EXPECT_EQ(RemoteConfig::GetConfigAsInt(ConfigId::InterFromLvl), 3);
    Item copy = RemoteConfig::GetConfigItem(ConfigId::InterFromLvl);
    copy.defaultValue = "99";
    EXPECT_EQ(RemoteConfig::GetConfig(ConfigId::InterFromLvl), "3");
}

TEST_F(RemoteConfigTest, DecisionsFollowTheKeyInForceAndFallBackToTheDefault) {
    AddStore({Test("InterDebrief", "B"), Config("InterSetup", "1/20")});
    log.Clear();
    // No debug key is set yet, so the item's own value B picks the decision.
    EXPECT_EQ(RemoteConfig::GetDecision(ConfigId::InterDebrief), decisionB);
    EXPECT_TRUE(log.Contains("Select decision `B`."));
    EXPECT_EQ(RemoteConfig::GetKeys(ConfigId::InterDebrief), (std::vector<std::string>{"A", "B"}));

    RemoteConfig::SetDebugKey(ConfigId::InterDebrief, "A");
    EXPECT_EQ(RemoteConfig::GetDecision(ConfigId::InterDebrief), decisionA);
    EXPECT_TRUE(log.Contains("Select decision `A` by debug key."));

    RemoteConfig::SetDebugKey(ConfigId::InterDebrief, "C");
    log.Clear();
    Decision* fallback = RemoteConfig::GetDecision(ConfigId::InterDebrief);
    EXPECT_EQ(fallback, decisionB);
    // C names no decision of the item, so the log holds the attempt, the warning and the default
    // chosen instead, and nothing more.
    EXPECT_EQ(log.Texts().size(), 3u);
    EXPECT_TRUE(log.Contains("Select decision `C` by debug key."));
    EXPECT_TRUE(log.Contains(LogSeverity::Warning, "Can't find `C` decision! Try to select default decision."));
    EXPECT_TRUE(log.Contains("Selected default `B` decision."));
    fallback->Execute();
    EXPECT_TRUE(log.Contains("Test decision B."));

    log.Clear();
    // A `Config` item yields null, so a caller has to check the result before executing it.
    EXPECT_EQ(RemoteConfig::GetDecision(ConfigId::InterSetup), nullptr);
    EXPECT_TRUE(log.Contains(LogSeverity::Warning, "Requesting `InterSetup` as ABTest value but it's a `Config` value."));
}

TEST_F(RemoteConfigTest, WithoutAStoreReadsAreEmptyAndDebugKeysStillWork) {
    EXPECT_EQ(RemoteConfig::GetConfigItem(ConfigId::InterSetup).name, "");
    // Without a store the keys are nullopt, not an empty list.
    EXPECT_EQ(RemoteConfig::GetKeys(ConfigId::InterSetup), std::nullopt);
    EXPECT_EQ(RemoteConfig::GetDecision(ConfigId::InterSetup), nullptr);
    EXPECT_EQ(RemoteConfig::Current(), nullptr);
    RemoteConfig::SetDebugKey(ConfigId::InterSetup, "0/45");
    EXPECT_TRUE(log.Contains("Set debug key `0/45` for `InterSetup` test."));
    EXPECT_EQ(RemoteConfig::GetConfig(ConfigId::InterSetup), "0/45");
    // The log isn't cleared in this test, so this covers the reads above as well: without a store
    // they report no error, unlike a lookup in a store that lacks the item.
    EXPECT_EQ(log.Count(LogSeverity::Error), 0u);
}

TEST_F(RemoteConfigTest, AnUpdateRaisesTheEventAndRunsOnlyTheLastOneShotCallbackOnce) {
    RemoteConfig& store = AddStore({Config("InterSetup", "1/20")});
    std::vector<std::string> calls;
    store.EventConfigUpdate.Subscribe([&] { calls.push_back("event"); });
    RemoteConfig::OnConfigUpdate([&] { calls.push_back("first callback"); });
    // Takes the place of the first callback, which therefore never runs; the event's subscriber
    // isn't affected.
    RemoteConfig::OnConfigUpdate([&] { calls.push_back("second callback"); });
    store.RemoteConfigUpdatedHandler();
    store.RemoteConfigUpdatedHandler();
    // The event comes before the callback, and the second update finds the callback used up.
    EXPECT_EQ(calls, (std::vector<std::string>{"event", "second callback", "event"}));
}

TEST_F(RemoteConfigTest, TheDumpShowsEachItemsValueAndWhetherItIsOverridden) {
    RemoteConfig& store = AddStore({Config("InterSetup", "1/20"), Test("InterDebrief", "A")});
    RemoteConfig::SetDebugKey(ConfigId::InterSetup, "0/30");
    store.RemoteConfigUpdatedHandler();
    nlohmann::ordered_json state;
    engine.DumpSections().WriteTo(state);
    // ordered_json compares objects in insertion order, so `value` has to be written before
    // `overridden`.
    EXPECT_EQ(state["remoteConfig"]["items"]["InterSetup"],
              (nlohmann::ordered_json{{"value", "0/30"}, {"overridden", true}}));
    // For an ABTest item the value shown is the key in force, here its default A.
    EXPECT_EQ(state["remoteConfig"]["items"]["InterDebrief"],
              (nlohmann::ordered_json{{"value", "A"}, {"overridden", false}}));
    EXPECT_EQ(state["remoteConfig"]["updates"], 1);
}

// The bootstrap sets the interstitial pacing from the first update only.
class UpdateConfigHandlerTest : public RemoteConfigTest {
protected:
    void SetUp() override {
        // Has to come first: the engine and content used below belong to the base fixture.
        RemoteConfigTest::SetUp();
        runtime = std::make_unique<engine::RuntimeContent>(engine.Scenes(), Content().Templates(),
                                                           Content().Data().Records());
        engine.SetContent(runtime.get());
    }
    // The store and AdWrapper share one node. The `Game` node gets its three components while
    // still detached, so the scene receives it complete.
    void AddBoot(const std::string& interSetup) {
        RemoteConfig& store = AddStore({Config("InterSetup", interSetup)});
        auto boot = std::make_unique<engine::Node>("Game");
        boot->AddComponent<Game>();
        boot->AddComponent<LevelManager>();
        boot->AddComponent<LevelLoader>();
        store.GetNode().AddComponent<AdWrapper>();
        engine.Scenes().ActiveScene()->AddRoot(std::move(boot));
        Frames(1);
    }
    // Owned here; the engine is handed only a raw pointer to it.
    std::unique_ptr<engine::RuntimeContent> runtime;
};

TEST_F(UpdateConfigHandlerTest, TheFirstUpdateSetsThePacingFromInterSetup) {
    struct Case {
        const char* value;
        bool useDelay;
        float delay;
        const char* line;
    };
    // The value reads as flag/delay with defaults 1/20. "0/30" gives False and 30, and "abc"
    // leaves the 20. "5" has one part, so both defaults hold and the 5 isn't taken as a delay.
    const Case cases[] = {
        {"0/30", false, 30.0f, "IsUseDelay: False, Delay: 30 sec."},
        {"1/abc", true, 20.0f, "IsUseDelay: True, Delay: 20 sec."},
        {"5", true, 20.0f, "IsUseDelay: True, Delay: 20 sec."},
    };
    for (const Case& c : cases) {
        AddBoot(c.value);
        // Until an update arrives the settings asset's seeds hold.
        EXPECT_FALSE(AdWrapper::IsUseDelayBetweenInterstitials) << c.value;
        EXPECT_EQ(AdWrapper::DelayBetweenInterstitials, 25.0f) << c.value;
        log.Clear();
        // The first update comes through the key and the frames after it, the second through a
        // direct call; together they make the 2 delivered.
        pointer.PressKey(RemoteConfig::kDeliverUpdateKey);
        Frames(2);
        RemoteConfig::Current()->RemoteConfigUpdatedHandler();
        EXPECT_EQ(AdWrapper::IsUseDelayBetweenInterstitials, c.useDelay) << c.value;
        EXPECT_EQ(AdWrapper::DelayBetweenInterstitials, c.delay) << c.value;
        EXPECT_EQ(RemoteConfig::Current()->UpdatesDelivered(), 2) << c.value;
        // Two updates but one settings line: the second must not set the pacing again.
        std::size_t handled = 0;
        for (const std::string& text : log.Texts()) {
            handled += text.find("[InterstitialSettings]") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(handled, 1u) << c.value;
        EXPECT_TRUE(log.Contains(c.line)) << c.value;
        engine.Shutdown();
        // The settings are static and outlast the scene, so they are reset for the next case,
        // which expects false and 25 before its update.
        AdWrapper::Reset();
    }
}

}  // namespace
}  // namespace Tarnwick
