/*
 * Checks the path of an analytics event from the static facade through a queue to an adapter, and
 * from the publisher's adapter into the SDK's outbox file. The facade creates adapters from their
 * type, so the recording adapter reports through a global list and is tuned by a static member.
 * Calls made before the adapter is ready wait in the queue; frames drive the readiness check,
 * after which the queue is replayed and later calls go straight out. The last test uses the
 * publisher's adapter alone, without facade or frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <fstream>
#include <sstream>
#include "engine/storage/KeyValueStore.h"
#include "services/IAdapter.h"
#include "services/ITracker.h"
#include "services/PublisherSdk.h"
#include "services/PublisherSdkAdapter.h"
#include "services/StatsWrapper.h"
#include "framework/log/A.h"
#include "support/GameTestFixture.h"
#include "support/TempDir.h"

namespace Tarnwick {
namespace {

// Global because the tests never hold the recording adapter themselves; SetUp clears it.
std::vector<std::string> g_received;

// A file that can't be opened gives empty text, not an error.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Records what it receives as "Name" or "Name(key=value,...)"; ready after a number of asks.
class RecordingAdapter final : public IAdapter, public ITracker {
public:
    // Number of asks answered with false: with 3, the fourth is the first to succeed. Static, so a
    // test can set it before the adapter exists.
    static int asksBeforeReady;

    AdapterId Id() const override { return AdapterId::Undefined; }
    // Asking has a side effect, hence the mutable counter. The && stops before the increment until
    // Initialize has run, so earlier asks don't count.
    bool IsReady() const override { return _initialized && ++_asks > asksBeforeReady; }
    std::int64_t SessionId() const override { return 0; }
    std::string DeviceId() const override { return {}; }
    void Initialize() override { _initialized = true; }
    void Track(const EventId& id) override { g_received.emplace_back(id.name); }
    void Track(const EventId& id, std::string_view name, std::string_view value) override {
        // The suffix shows which overload was used; the list overload would otherwise print the
        // same text for a single property.
        g_received.push_back(fmt::format("{}({}={}) as a pair", id.name, name, value));
    }
    void Track(const EventId& id, const PropertyList& properties) override {
        std::string text = std::string(id.name) + "(";
        for (const auto& [key, value] : properties) {
            text += (text.back() == '(' ? "" : ",") + key + "=" + value;
        }
        g_received.push_back(text + ")");
    }

private:
    bool _initialized = false;
    mutable int _asks = 0;
};
int RecordingAdapter::asksBeforeReady = 0;

class StatsWrapperTest : public zm::test::GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        g_received.clear();
        RecordingAdapter::asksBeforeReady = 0;
    }
    // The facade registers its own adapter as it is created; the recording one goes in first.
    StatsWrapper& AddFacade() {
        StatsWrapper::RegisterAdapter<RecordingAdapter>();
        engine::Node& node = engine.Scenes().CreateScene("Boot", 0).CreateNode("StatsWrapper");
        return node.AddComponent<StatsWrapper>();
    }
};

TEST_F(StatsWrapperTest, EventsBeforeReadyAreReplayedInOrderOnceBeforeTheReadyEvent) {
    RecordingAdapter::asksBeforeReady = 3;
    StatsWrapper& facade = AddFacade();
    facade.EventReady.Subscribe([] { g_received.push_back("ready"); });
    StatsWrapper::GameStarted();
    StatsWrapper::LevelStarted(3);
    StatsWrapper::LevelCompleted(3, 12.5f);
    StatsWrapper::Pending(TrackId::LevelFailed, "score", 7.0f);
    Frames(2);
    // Two frames don't get past the three refusals; five in all do.
    EXPECT_TRUE(g_received.empty());
    EXPECT_FALSE(StatsWrapper::IsReady());
    Frames(3);
    EXPECT_TRUE(StatsWrapper::IsReady());
    // GameStarted also queued FirstLaunch. The replay uses the list overload even for a single
    // property, so no entry is marked as a pair, and the ready event comes last.
    EXPECT_EQ(g_received, (std::vector<std::string>{"GameStarted", "FirstLaunch", "LevelStarted(level=3)",
                                                    "LevelCompleted(level=3,score=12.5)", "LevelFailed(score=7)",
                                                    "ready"}));
    StatsWrapper::LevelFailed(4);
    Frames(3);
    // The six entries above plus this one: further frames don't replay the queue again. Once
    // ready, a single property goes out through the pair overload.
    EXPECT_EQ(g_received.size(), 7u);
    EXPECT_EQ(g_received.back(), "LevelFailed(level=4) as a pair");
}

TEST_F(StatsWrapperTest, TheFirstLaunchIsTrackedOncePerInstallation) {
    // Declared before the store, so it is destroyed after it.
    zm::test::TempDir dir;
    engine::KeyValueStore storage;
    ASSERT_TRUE(storage.Open(dir.Path() / "save.db").ok);
    engine.SetStorage(&storage);
    AddFacade();
    // Makes the facade ready first, so the events below are sent at once and not queued.
    Frames(2);
    StatsWrapper::GameStarted();
    StatsWrapper::GameStarted();
    EXPECT_EQ(g_received, (std::vector<std::string>{"GameStarted", "FirstLaunch", "GameStarted"}));
    EXPECT_EQ(storage.GetInt(StatsWrapper::kFirstLaunchKey), 1);
    engine.Shutdown();
    // The store is a local of this test, so the engine is shut down while it still exists and then
    // detached from it.
    engine.SetStorage(nullptr);
}

TEST_F(StatsWrapperTest, ThePublishersAdapterIsRegisteredAndReadyAfterOneFrame) {
    engine::Node& node = engine.Scenes().CreateScene("Boot", 0).CreateNode("Stats");
    node.AddComponent<StatsWrapper>();
    StatsWrapper::GameStarted();
    // GameStarted and the FirstLaunch that goes with it.
    EXPECT_EQ(StatsWrapper::PendingItems().size(), 2u);
    Frames(1);
    EXPECT_TRUE(StatsWrapper::IsReady());
    EXPECT_TRUE(StatsWrapper::PendingItems().empty());
    EXPECT_NE(StatsWrapper::GetAdapter(AdapterId::PublisherSdk), nullptr);
    // Undefined is the recording adapter's id, and this test doesn't register that one.
    EXPECT_EQ(StatsWrapper::GetAdapter(AdapterId::Undefined), nullptr);
}

TEST_F(StatsWrapperTest, ThePropertyListIsLoggedOnlyWhenVerbose) {
    AddFacade();
    Frames(2);
    for (Loom::Verbosity verbosity : {Loom::Verbosity::Verbose, Loom::Verbosity::Normal}) {
        Loom::A::verbosity = verbosity;
        Loom::A::stripHtmlTags = true;
        // Otherwise the line from the verbose pass would still be found in the normal one.
        log.Clear();
        StatsWrapper::LevelCompleted(2, 0.5f);
        EXPECT_EQ(log.Contains("[StatsWrapper] ► Sent LevelCompleted (level=2,score=0.5)"),
                  verbosity == Loom::Verbosity::Verbose);
    }
}

// What the publisher's SDK receives, read back from its outbox.
TEST(PublisherSdkAdapterTest, OnlyTheLevelEventsBecomeSdkCallsWithTheirLevelAndScore) {
    zm::test::TempDir dir;
    const std::filesystem::path outbox = dir.Path() / "analytics.jsonl";
    PublisherSdk::Shared().SetOutbox(outbox);
    PublisherSdkAdapter adapter;
    EXPECT_FALSE(adapter.IsReady());
    adapter.Initialize();
    EXPECT_TRUE(adapter.IsReady());

    struct Case {
        EventId id;
        PropertyList properties;
        std::string line;  // empty: no call
    };
    // The last of repeated keys wins, even when it is unusable: score "5" then "x" gives 0, level
    // "1" then "2" gives "2". A score that doesn't parse becomes 0 and a missing level null. Keys
    // are case-sensitive, so "Level" counts as missing, and a started call carries no score.
    const Case cases[] = {
        {EventId::Of(TrackId::LevelCompleted), {{"level", "3"}, {"score", "12.5"}},
         R"({"op":"game_finished","completed":true,"score":12.5,"level":"3"})"},
        {EventId::Of(TrackId::LevelFailed), {{"score", "7"}},
         R"({"op":"game_finished","completed":false,"score":7,"level":null})"},
        {EventId::Of(TrackId::LevelCompleted), {{"level", "3"}, {"score", "abc"}},
         R"({"op":"game_finished","completed":true,"score":0,"level":"3"})"},
        {EventId::Of(TrackId::LevelCompleted), {{"score", "5"}, {"score", "x"}, {"level", "1"}, {"level", "2"}},
         R"({"op":"game_finished","completed":true,"score":0,"level":"2"})"},
        {EventId::Of(TrackId::LevelStarted), {{"level", "3"}, {"score", "5"}}, R"({"op":"game_started","level":"3"})"},
        {EventId::Of(TrackId::LevelStarted), {{"Level", "3"}}, R"({"op":"game_started","level":null})"},
        {EventId::Of(TrackId::GameStarted), {{"level", "3"}}, ""},
        {EventId::Of(TrackId::FirstLaunch), {}, ""},
        {{"AdId", "AdInterShow"}, {{"level", "3"}}, ""},
    };
    std::string expected;
    for (const Case& c : cases) {
        adapter.Track(c.id, c.properties);
        // An event without a call leaves the expected text as it was, so a stray line would fail
        // the comparison.
        expected += c.line.empty() ? "" : c.line + "\n";
        // Flushed per line: the file holds every call so far.
        EXPECT_EQ(ReadText(outbox), expected) << c.id.name;
    }
    adapter.Track(EventId::Of(TrackId::LevelFailed));
    adapter.Track(EventId::Of(TrackId::LevelStarted), "level", "9");
    expected += R"({"op":"game_finished","completed":false,"score":0,"level":null})"
                "\n"
                R"({"op":"game_started","level":"9"})"
                "\n";
    EXPECT_EQ(ReadText(outbox), expected);
    // Six of the nine cases write a line, and the two calls after them make 8.
    EXPECT_EQ(PublisherSdk::Shared().LinesWritten(), 8);
    EXPECT_EQ(adapter.DeviceId(), "<Undefined>");
    // Each check asks for the id anew, so the range has to hold for 40 calls.
    for (int read = 0; read < 20; ++read) {
        EXPECT_GE(adapter.SessionId(), 1000);
        EXPECT_LE(adapter.SessionId(), 9998);
    }
    // The SDK object is shared and outlives this test, so it is turned away from the temporary
    // directory's file.
    PublisherSdk::Shared().SetOutbox({});
}

}  // namespace
}  // namespace Tarnwick
