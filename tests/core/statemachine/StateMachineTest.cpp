/*
 * Checks a state machine by having its states write down the calls they receive in a shared log,
 * which the tests compare with an exact expected order. FlowMachine registers four states with
 * different sets of interfaces, which shows what per-frame calls reach a state and what stops when
 * it is left. Hooks on the states let a test switch state from inside Enter or Update. The table
 * test builds a fresh machine and log for each case, while the other tests use the fixture's and
 * cut away earlier entries with LogOf.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/statemachine/IFixedUpdateState.h"
#include "core/statemachine/ILateUpdateState.h"
#include "core/statemachine/IPayloadState.h"
#include "core/statemachine/IState.h"
#include "core/statemachine/IUpdateState.h"
#include "core/statemachine/UpdateStateMachine.h"
#include "engine/platform/CapturingLogSink.h"
#include "framework/log/A.h"

namespace Tarnwick {
namespace {

using Log = std::vector<std::string>;

enum class Destination { Next, Retry };

const char* NameOf(Destination destination) {
    return destination == Destination::Next ? "Next" : "Retry";
}

// Writes "Name.Operation" to the shared log and runs the test's hook, if any, after recording.
class RecordingState : public virtual IExitableState {
public:
    // Tests set these to act from within a recorded call, for example to switch state. An empty
    // function is skipped.
    std::function<void()> onEnter;
    std::function<void()> onUpdate;

    void Exit() override { _log.push_back(_name + ".Exit"); }

protected:
    RecordingState(std::string name, Log& log) : _name(std::move(name)), _log(log) {}

    void Record(const std::string& operation, const std::function<void()>& hook = {}) {
        // Writing the line first keeps the log in causal order: a switch made by the hook logs its
        // Exit and Enter after the call that caused it.
        _log.push_back(_name + "." + operation);
        if (hook) {
            hook();
        }
    }

private:
    std::string _name;
    Log& _log;
};

class Idle : public RecordingState, public IState {
public:
    explicit Idle(Log& log) : RecordingState("Idle", log) {}
    void Enter() override { Record("Enter", onEnter); }
};

class Start : public RecordingState, public IState {
public:
    explicit Start(Log& log) : RecordingState("Start", log) {}
    void Enter() override { Record("Enter", onEnter); }
};

// Has a payload entry and no plain one, so it is entered with a Destination. Of the frame
// interfaces it implements Update alone.
class Load : public RecordingState, public IPayloadState<Destination>, public IUpdateState {
public:
    explicit Load(Log& log) : RecordingState("Load", log) {}
    void Enter(Destination destination) override {
        // The payload becomes part of the line, so the log can tell Enter(Next) from Enter(Retry).
        // No hook is passed, so setting onEnter has no effect on this state.
        Record(std::string("Enter(") + NameOf(destination) + ")");
    }
    void Update() override { Record("Update", onUpdate); }
};

class Lobby : public RecordingState,
              public IState,
              public IUpdateState,
              public IFixedUpdateState,
              public ILateUpdateState {
public:
    explicit Lobby(Log& log) : RecordingState("Lobby", log) {}
    void Enter() override { Record("Enter", onEnter); }
    void Update() override { Record("Update", onUpdate); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void LateUpdate() override { Record("LateUpdate"); }
};

// Not handed to AddState in FlowMachine, so it stands for a type the machine does not hold.
class Unregistered : public IState {
public:
    void Enter() override {}
    void Exit() override {}
};

class FlowMachine : public UpdateStateMachine {
public:
    // The base class is built before the members, so AddState can be used in their initialisers.
    // It takes over the unique_ptr and gives back a reference, so the four members refer to states
    // that the machine owns.
    explicit FlowMachine(Log& log)
        : idle(AddState(std::make_unique<Idle>(log))),
          start(AddState(std::make_unique<Start>(log))),
          load(AddState(std::make_unique<Load>(log))),
          lobby(AddState(std::make_unique<Lobby>(log))) {}

    Idle& idle;
    Start& start;
    Load& load;
    Lobby& lobby;
};

class StateMachineTest : public ::testing::Test {
protected:
    void SetUp() override { Loom::A::SetSink(&sink); }
    void TearDown() override { Loom::A::SetSink(nullptr); }

    // The log of what one action did, leaving out what led up to it.
    Log LogOf(const std::function<void()>& action) {
        log.clear();
        action();
        return log;
    }

    // The order of the three phases is set here, and the expected logs of a whole frame follow it.
    void Frame() {
        machine.UpdateState();
        machine.FixedUpdateState();
        machine.LateUpdateState();
    }

    engine::CapturingLogSink sink;
    // Declared before the machine because its states keep a reference to the log: it is built
    // earlier and destroyed later than they are.
    Log log;
    FlowMachine machine{log};
};

TEST_F(StateMachineTest, FirstEntryExitsNothing) {
    EXPECT_EQ(machine.GetActiveState(), nullptr);
    EXPECT_EQ(machine.GetStateOfType(typeid(Unregistered)), nullptr);

    EXPECT_EQ(LogOf([&] { machine.Enter<Idle>(); }), (Log{"Idle.Enter"}));
    EXPECT_EQ(machine.GetActiveState(), &machine.idle);
    EXPECT_EQ(machine.GetStateOfType(typeid(Lobby)), &machine.lobby);
}

TEST_F(StateMachineTest, SwitchesExitBeforeEnterInsideTheCall) {
    struct Case {
        const char* name;
        // What arrange logs is thrown away, and only the lines of act are compared with expected.
        // The active type is turned into a state through GetStateOfType, which lets one comparison
        // of addresses serve each case.
        std::function<void(FlowMachine&)> arrange;
        std::function<void(FlowMachine&)> act;
        Log expected;
        std::type_index active;
    };
    // Entering the active type depends on the kind of entry: with a payload the call is ignored,
    // so Retry leaves no line, while without one the state is exited and entered again. An
    // unregistered type costs the current state its Exit, yet that state stays active. The word
    // template is needed because m has a deduced type inside these lambdas.
    const Case cases[] = {
        {"payload entry for the active type is ignored",
         [](auto& m) { m.template Enter<Load>(Destination::Next); },
         [](auto& m) { m.template Enter<Load>(Destination::Retry); },
         {},
         typeid(Load)},
        {"payload entry from another state",
         [](auto& m) { m.template Enter<Lobby>(); },
         [](auto& m) { m.template Enter<Load>(Destination::Next); },
         {"Lobby.Exit", "Load.Enter(Next)"},
         typeid(Load)},
        {"re-entry without payload",
         [](auto& m) { m.template Enter<Lobby>(); },
         [](auto& m) { m.template Enter<Lobby>(); },
         {"Lobby.Exit", "Lobby.Enter"},
         typeid(Lobby)},
        {"switch from inside Enter",
         [](auto& m) {
             m.template Enter<Idle>();
             // The nested switch runs while Start.Enter is still on the stack. Start already
             // counts as the current state, so it gets its Exit at once, and when both calls have
             // returned Load is still active instead of being overwritten by Start.
             m.start.onEnter = [&m] { m.template Enter<Load>(Destination::Next); };
         },
         [](auto& m) { m.template Enter<Start>(); },
         {"Idle.Exit", "Start.Enter", "Start.Exit", "Load.Enter(Next)"},
         typeid(Load)},
        {"unregistered type",
         [](auto& m) { m.template Enter<Lobby>(); },
         [](auto& m) { m.template Enter<Unregistered>(); },
         {"Lobby.Exit"},
         typeid(Lobby)},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        Log caseLog;
        // A new machine for each case keeps hooks and the active state of one case out of the
        // next.
        FlowMachine fresh(caseLog);
        testCase.arrange(fresh);
        caseLog.clear();
        testCase.act(fresh);
        EXPECT_EQ(caseLog, testCase.expected);
        EXPECT_EQ(fresh.GetActiveState(), fresh.GetStateOfType(testCase.active));
    }
}

TEST_F(StateMachineTest, UnregisteredTypeIsReportedNotFatal) {
    machine.Enter<Lobby>();
    machine.Enter<Unregistered>();
    EXPECT_TRUE(sink.Contains(engine::LogSeverity::Error, "State `Unregistered` is not registered."));
    EXPECT_TRUE(sink.Contains(engine::LogSeverity::Error, "[StateMachine]"));
    // Still the active state, so the frame still reaches it.
    EXPECT_EQ(LogOf([&] { machine.UpdateState(); }), (Log{"Lobby.Update"}));
}

TEST_F(StateMachineTest, FrameReachesOnlyTheInterfacesOfTheCurrentState) {
    // No state has been entered yet, so the three phases must cope with having nothing to call.
    EXPECT_EQ(LogOf([&] { Frame(); }), Log{});

    machine.Enter<Idle>();
    // Idle is active here but implements none of the frame interfaces.
    EXPECT_EQ(LogOf([&] { Frame(); }), Log{});

    machine.Enter<Lobby>();
    EXPECT_EQ(LogOf([&] { Frame(); }), (Log{"Lobby.Update", "Lobby.FixedUpdate", "Lobby.LateUpdate"}));

    // Leaving a state with every interface for one with fewer must drop the others.
    machine.Enter<Load>(Destination::Next);
    EXPECT_EQ(LogOf([&] { Frame(); }), (Log{"Load.Update"}));
}

TEST_F(StateMachineTest, SwitchDuringUpdateShowsFromTheNextFrame) {
    machine.Enter<Load>(Destination::Next);
    machine.load.onUpdate = [&] { machine.Enter<Lobby>(); };

    // The log ends with Lobby.Enter: although Lobby has an Update, the call in which the switch
    // happened does not go on to update it.
    EXPECT_EQ(LogOf([&] { machine.UpdateState(); }), (Log{"Load.Update", "Load.Exit", "Lobby.Enter"}));
    EXPECT_EQ(LogOf([&] { machine.UpdateState(); }), (Log{"Lobby.Update"}));
}

}  // namespace
}  // namespace Tarnwick
