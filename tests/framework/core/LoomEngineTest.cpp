/*
 * Checks the static engine facade: its runs reach the added systems, delayed calls share one
 * system, and hierarchy lookups assert when no object is found. The fixture swaps in a break
 * handler that counts requests and a log sink that captures output, then restores the earlier
 * state afterwards. A test can thus see an assertion as a number without stopping the process.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/CapturingLogSink.h"
#include "engine/platform/Debugger.h"
#include "framework/core/LoomDelayed.h"
#include "framework/core/LoomEngine.h"
#include "framework/log/A.h"

namespace Loom::Core {
namespace {

// Kept outside the fixture because the handler is a free function without arguments and has no
// other place to count. SetUp sets it back to zero.
int g_breakRequests = 0;

void CountBreak() {
    ++g_breakRequests;
}

// Counts each kind of run separately, so a call sent to the wrong operation shows up in the
// numbers.
class CountingSystem : public IExecuteSystem,
                       public IFixedExecuteSystem,
                       public IInitializeSystem,
                       public ICleanupSystem {
public:
    void Execute() override { ++executed; }
    void ExecuteFixed() override { ++executedFixed; }
    void Initialize() override { ++initialized; }
    void Cleanup() override { ++cleanedUp; }

    int executed = 0;
    int executedFixed = 0;
    int initialized = 0;
    int cleanedUp = 0;
};

// Assertions are seen through the debugger-break request; the log sink shows that nothing was written.
class LoomEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        LoomEngine::Reset();
        g_breakRequests = 0;
        // The earlier handler is remembered because the setting is global and TearDown has to put
        // it back.
        _previousBreakHandler = engine::Debugger::SetBreakHandler(&CountBreak);
        A::verbosity = Verbosity::Verbose;
        A::SetSink(&_sink);
    }
    void TearDown() override {
        // The sink is a member of this fixture, so it is detached before the fixture goes away.
        A::SetSink(nullptr);
        A::ResetSettings();
        engine::Debugger::SetBreakHandler(_previousBreakHandler);
        LoomEngine::Reset();
    }

    engine::CapturingLogSink _sink;
    engine::Debugger::BreakHandler _previousBreakHandler = nullptr;
};

TEST_F(LoomEngineTest, AddedSystemReceivesTheEngineRuns) {
    EXPECT_EQ(LoomEngine::Scenario().Name(), "Systems");
    std::shared_ptr<CountingSystem> system = LoomEngine::Add<CountingSystem>(0);

    LoomEngine::Execute();
    LoomEngine::ExecuteFixed();
    // A second fixed run makes its count differ from that of the per-frame run, so a mix-up
    // between them would show.
    LoomEngine::ExecuteFixed();
    LoomEngine::Initialize();
    LoomEngine::Cleanup();

    EXPECT_TRUE(LoomEngine::Scenario().Contains(*system));
    EXPECT_EQ(system->executed, 1);
    EXPECT_EQ(system->executedFixed, 2);
    EXPECT_EQ(system->initialized, 1);
    EXPECT_EQ(system->cleanedUp, 1);
}

TEST_F(LoomEngineTest, DelayedCallsJoinTheEngineAsOneSystem) {
    LoomDelayed::Call(1.0f, [] {});
    LoomDelayed::Call(2.0f, [] {});

    // Two calls with different delays still add only one system, which holds them both.
    EXPECT_EQ(LoomEngine::Scenario().SystemCount(), 1u);
}

TEST_F(LoomEngineTest, MissingHierarchyObjectOnlyAsserts) {
    struct Case {
        const char* name;
        bool withFinder;
        void (*call)(std::string_view);
    };
    const Case cases[] = {
        {"add, no finder", false, &LoomEngine::AddEntitiesFromHierarchy},
        {"add, object missing", true, &LoomEngine::AddEntitiesFromHierarchy},
        {"remove, no finder", false, &LoomEngine::RemoveEntitiesFromHierarchy},
        {"remove, object missing", true, &LoomEngine::RemoveEntitiesFromHierarchy},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        // Each case needs a clean engine. The third one expects no finder right after a case that
        // set one, and that finder refers to the earlier pass's local list.
        LoomEngine::Reset();
        g_breakRequests = 0;
        std::shared_ptr<CountingSystem> system = LoomEngine::Add<CountingSystem>(0);
        std::vector<std::string> asked;
        if (entry.withFinder) {
            LoomEngine::SetObjectFinder([&asked](std::string_view name) {
                asked.emplace_back(name);
                // Answers that the object does not exist, while the list records which names were
                // asked for.
                return false;
            });
        }

        entry.call("LevelRoot");
        LoomEngine::Execute();

        // Having no finder and having one that finds nothing both end in a single break request,
        // for adding as well as removing.
        EXPECT_EQ(g_breakRequests, 1);
        EXPECT_EQ(asked,
                  entry.withFinder ? std::vector<std::string>{"LevelRoot"} : std::vector<std::string>{});
        EXPECT_TRUE(_sink.IsEmpty());
        // The failed lookup adds no system and removes none, and the one already there still gets
        // its run.
        EXPECT_EQ(LoomEngine::Scenario().SystemCount(), 1u);
        EXPECT_EQ(system->executed, 1);
    }
}

TEST_F(LoomEngineTest, ExistingHierarchyObjectDoesNotAssert) {
    // Accepts only the expected name, so a changed name would lead to an assertion.
    LoomEngine::SetObjectFinder([](std::string_view name) { return name == "LevelRoot"; });

    LoomEngine::AddEntitiesFromHierarchy("LevelRoot");
    LoomEngine::RemoveEntitiesFromHierarchy("LevelRoot");

    EXPECT_EQ(g_breakRequests, 0);
    EXPECT_TRUE(_sink.IsEmpty());
}

}  // namespace
}  // namespace Loom::Core
