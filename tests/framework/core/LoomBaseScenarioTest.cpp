/*
 * Checks the order, filtering and timing with which a scenario passes engine calls on to its
 * systems. Recording systems append each call they receive to one log shared through the fixture,
 * and the tests compare that log with the expected sequence. A scenario is itself a system, so it
 * can be nested in another, and changes made while it walks its systems take effect only after the
 * walk.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/LoomBaseScenario.h"

namespace Loom::Core {
namespace {

using Log = std::vector<std::string>;

// Has every capability and writes "name.Operation" for each call it receives.
class RecordingSystem : public IExecuteSystem,
                        public IFixedExecuteSystem,
                        public ILateExecuteSystem,
                        public IInitializeSystem,
                        public IDeinitializeSystem,
                        public ICleanupSystem,
                        public IEnableSystem,
                        public IDisableSystem,
                        public IResetSystem {
public:
    // The log is kept by reference and must outlive the system.
    RecordingSystem(std::string name, Log& log) : _name(std::move(name)), _log(log) {}

    void Execute() override {
        Write("Execute");
        // Calling an empty std::function throws, so systems without a callback skip it. The log
        // entry is written first, so it is there whatever the callback changes.
        if (onExecute) {
            onExecute();
        }
    }
    void ExecuteFixed() override { Write("ExecuteFixed"); }
    void ExecuteLate() override { Write("ExecuteLate"); }
    void Initialize() override { Write("Initialize"); }
    void Deinitialize() override { Write("Deinitialize"); }
    void Cleanup() override { Write("Cleanup"); }
    void Enable() override { Write("Enable"); }
    void Disable() override { Write("Disable"); }
    void Reset() override { Write("Reset"); }

    // Lets a test run code in the middle of the scenario's walk, for example to add or remove
    // systems.
    std::function<void()> onExecute;

private:
    void Write(const char* operation) { _log.push_back(_name + "." + operation); }

    std::string _name;
    Log& _log;
};

// Has a single capability, so a call that reached it through another interface would have nowhere
// to go.
class InitializeOnly : public IInitializeSystem {
public:
    explicit InitializeOnly(Log& log) : _log(log) {}
    void Initialize() override { _log.push_back("only.Initialize"); }

private:
    Log& _log;
};

class LoomBaseScenarioTest : public ::testing::Test {
protected:
    // Hands back the shared pointer so that a test can set a callback or name the system in a
    // later Remove or Contains.
    std::shared_ptr<RecordingSystem> AddRecorder(std::string name, int priority) {
        auto system = std::make_shared<RecordingSystem>(std::move(name), _log);
        _scenario.Add(system, priority);
        return system;
    }

    // Declared before the scenario and so destroyed after it, because the systems added there
    // refer to this log.
    Log _log;
    LoomBaseScenario _scenario{"Test"};
};

TEST_F(LoomBaseScenarioTest, PerFrameRunWalksFromTheHighestPriorityAndOtherRunsFromTheLowest) {
    AddRecorder("zero", 0);
    AddRecorder("five", 5);
    AddRecorder("minus", -3);
    // Shares priority 5 with an earlier system to pin down the order of equals.
    AddRecorder("five again", 5);

    struct Run {
        const char* operation;
        // A pointer to member lets one loop body check every run in the table.
        void (LoomBaseScenario::*call)();
        bool highestFirst;
    };
    const Run runs[] = {
        {"Execute", &LoomBaseScenario::Execute, true},
        {"ExecuteFixed", &LoomBaseScenario::ExecuteFixed, false},
        {"ExecuteLate", &LoomBaseScenario::ExecuteLate, false},
        {"Initialize", &LoomBaseScenario::Initialize, false},
        {"Deinitialize", &LoomBaseScenario::Deinitialize, false},
        {"Cleanup", &LoomBaseScenario::Cleanup, false},
        {"Reset", &LoomBaseScenario::Reset, false},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.operation);
        _log.clear();
        (_scenario.*run.call)();

        const std::string op = std::string(".") + run.operation;
        // Priorities -3, 0, 5, 5, with equals in the order they were added.
        Log lowestFirst = {"minus" + op, "zero" + op, "five" + op, "five again" + op};
        // The per-frame run is the exact reverse, ties included: "five again" comes before "five",
        // then "zero" and "minus".
        Log expected = run.highestFirst ? Log(lowestFirst.rbegin(), lowestFirst.rend()) : lowestFirst;
        EXPECT_EQ(_log, expected);
    }
}

TEST_F(LoomBaseScenarioTest, SystemsGetOnlyTheCallsOfTheirCapabilities) {
    _scenario.Add(std::make_shared<InitializeOnly>(_log), 0);

    _scenario.Execute();
    _scenario.ExecuteFixed();
    _scenario.Cleanup();
    _scenario.Initialize();

    EXPECT_EQ(_log, Log{"only.Initialize"});
}

TEST_F(LoomBaseScenarioTest, DisabledScenarioSkipsOnlyThePerFrameRun) {
    AddRecorder("system", 0);

    // The systems are told about the switch, which is why Disable and Enable show up in the log as
    // well.
    _scenario.Disable();
    EXPECT_FALSE(_scenario.IsEnabled());
    // Leaves no entry, as the scenario is disabled; the fixed run on the next line still gets
    // through.
    _scenario.Execute();
    _scenario.ExecuteFixed();
    _scenario.Enable();
    _scenario.Execute();

    EXPECT_EQ(_log, (Log{"system.Disable", "system.ExecuteFixed", "system.Enable", "system.Execute"}));
}

TEST_F(LoomBaseScenarioTest, NestedScenarioPassesTheCallsOn) {
    auto child = std::make_shared<LoomBaseScenario>("Child");
    child->Add(std::make_shared<RecordingSystem>("inner", _log), 0);
    _scenario.Add(child, 0);

    _scenario.Execute();
    _scenario.Initialize();

    EXPECT_EQ(_log, (Log{"inner.Execute", "inner.Initialize"}));
}

TEST_F(LoomBaseScenarioTest, ChangesDuringAWalkApplyWhenItEnds) {
    std::shared_ptr<RecordingSystem> leaving = AddRecorder("leaving", 0);
    std::shared_ptr<RecordingSystem> changer = AddRecorder("changer", 1);
    // The locals are captured by reference, which works because the callback runs only inside this
    // test. The test's own pointer also keeps the changer alive while it removes itself.
    changer->onExecute = [&] {
        _scenario.Add(std::make_shared<RecordingSystem>("joined", _log), 2);
        _scenario.Remove(*leaving);
        _scenario.Remove(*changer);
    };

    _scenario.Execute();
    // Priority 1 runs before 0, so the removal is requested before "leaving" has its turn, yet it
    // still runs. "joined" has to wait even though its priority is the highest.
    EXPECT_EQ(_log, (Log{"changer.Execute", "leaving.Execute"}));

    _log.clear();
    _scenario.Execute();
    EXPECT_EQ(_log, Log{"joined.Execute"});
    EXPECT_FALSE(_scenario.Contains(*leaving));
    EXPECT_EQ(_scenario.SystemCount(), 1u);
}

TEST_F(LoomBaseScenarioTest, RepeatedSelfAndUnknownChangesAreIgnored) {
    std::shared_ptr<RecordingSystem> system = AddRecorder("system", 0);
    _scenario.Add(system, 3);
    // The scenario is a member of the fixture, so the shared pointer gets a deleter that does
    // nothing; the default one would delete it.
    _scenario.Add(std::shared_ptr<ISystem>(&_scenario, [](ISystem*) {}), 0);
    _scenario.Add(nullptr, 0);
    RecordingSystem stranger("stranger", _log);
    _scenario.Remove(stranger);

    _scenario.Execute();

    EXPECT_EQ(_log, Log{"system.Execute"});
    // Neither the second Add at priority 3, the scenario itself, nor the null pointer was counted.
    EXPECT_EQ(_scenario.SystemCount(), 1u);
}

}  // namespace
}  // namespace Loom::Core
