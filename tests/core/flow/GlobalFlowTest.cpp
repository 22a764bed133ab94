/*
 * Checks how states are entered through IGlobalFlow by callers that have seen the state types only
 * as declarations. Flow answers the interface's lookups and switches by type name from the
 * UpdateStateMachine it also derives from. Its states write their entries and exits into one
 * shared log, which LogOf empties before each action, so every expectation covers a single call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/flow/BetweenStatesData.h"
#include "core/flow/IGlobalFlow.h"
#include "core/statemachine/UpdateStateMachine.h"
#include "support/GameTestFixture.h"

namespace Tarnwick {
namespace {

// The definitions stay below the helper functions; moved above them, the calls would see complete
// types and no longer stand for callers that have the declaration alone.
class Won;
class Retry;
class NotAdded;

// Callers that know the states only by declaration, as the panels, the shooting state and the
// character know the flow's states.
void EnterWon(IGlobalFlow& flow) {
    flow.Enter<Won>();
}
void EnterRetry(IGlobalFlow& flow, int attempt) {
    flow.Enter<Retry>(attempt);
}
// NotAdded is a complete state, but Flow's constructor never adds it, so the lookup by name finds
// nothing.
void EnterNotAdded(IGlobalFlow& flow) {
    flow.Enter<NotAdded>();
}
void EnterRetryWithoutPayload(IGlobalFlow& flow) {
    flow.Enter<Retry>();
}
void EnterWonWithPayload(IGlobalFlow& flow) {
    flow.Enter<Won>(1);
}

using Log = std::vector<std::string>;

class Won : public IState {
public:
    explicit Won(Log& log) : _log(log) {}
    void Enter() override { _log.push_back("Won.Enter"); }
    void Exit() override { _log.push_back("Won.Exit"); }

private:
    Log& _log;
};

class Retry : public IPayloadState<int> {
public:
    explicit Retry(Log& log) : _log(log) {}
    void Enter(int attempt) override { _log.push_back("Retry.Enter(" + std::to_string(attempt) + ")"); }
    void Exit() override { _log.push_back("Retry.Exit"); }

private:
    Log& _log;
};

class NotAdded : public IState {
public:
    void Enter() override {}
    void Exit() override {}
};

// The shape of the game's flow machine: the kit's machine, seen by the game folders as IGlobalFlow.
class Flow : public UpdateStateMachine, public IGlobalFlow {
public:
    using IGlobalFlow::Enter;

    explicit Flow(Log& log) {
        AddState(std::make_unique<Won>(log));
        AddState(std::make_unique<Retry>(log));
    }
    BetweenStatesData& StatesData() override { return _data; }

protected:
    IExitableState* FlowState(std::string_view typeName) const override { return GetStateNamed(typeName); }
    IExitableState* ActiveFlowState() const override { return GetActiveState(); }
    // Unlike the two lookups above, this one changes the active state, and it exits the current
    // state before it finds out whether the new name is registered.
    IExitableState* SwitchTo(std::string_view typeName) override { return ChangeStateNamed(typeName); }

private:
    BetweenStatesData _data;
};

class GlobalFlowTest : public zm::test::GameTestFixture {
protected:
    // A plain function pointer takes the helpers and lambdas without captures; that is why the
    // attempt number is written inside each lambda.
    Log LogOf(void (*action)(IGlobalFlow&)) {
        steps.clear();
        action(flow);
        return steps;
    }

    // Declared before flow, whose states keep a reference to it: members are destroyed in reverse
    // order, so the log outlives the states.
    Log steps;
    Flow flow{steps};
};

TEST_F(GlobalFlowTest, EntersStatesByTypeWithTheMachinesRules) {
    // No state is active yet, so the first entry logs no exit.
    EXPECT_EQ(LogOf(EnterWon), (Log{"Won.Enter"}));
    EXPECT_EQ(LogOf([](IGlobalFlow& f) { EnterRetry(f, 2); }), (Log{"Won.Exit", "Retry.Enter(2)"}));
    // A payload entry into the active state does nothing, whatever the payload.
    EXPECT_EQ(LogOf([](IGlobalFlow& f) { EnterRetry(f, 3); }), Log{});
    EXPECT_EQ(LogOf(EnterWon), (Log{"Retry.Exit", "Won.Enter"}));
    // Re-entry without payload exits first.
    EXPECT_EQ(LogOf(EnterWon), (Log{"Won.Exit", "Won.Enter"}));
    EXPECT_TRUE(log.IsEmpty());
}

TEST_F(GlobalFlowTest, AnUnregisteredStateIsReportedAndTheExitedStateStaysActive) {
    EnterWon(flow);
    // Won has been exited and nothing entered, yet Won still counts as the active state.
    EXPECT_EQ(LogOf(EnterNotAdded), (Log{"Won.Exit"}));
    EXPECT_TRUE(log.Contains(engine::LogSeverity::Error, "State `NotAdded` is not registered."));
    EXPECT_EQ(flow.GetActiveState(), flow.GetStateNamed("Won"));
}

TEST_F(GlobalFlowTest, AnEntryTheStateDoesNotHaveChangesNothing) {
    EnterWon(flow);
    for (void (*wrong)(IGlobalFlow&) : {EnterRetryWithoutPayload, EnterWonWithPayload}) {
        log.Clear();
        // An empty log shows that the kind of entry is checked before the active state is exited,
        // unlike a missing registration, which is noticed only after the exit.
        EXPECT_EQ(LogOf(wrong), Log{});
        EXPECT_TRUE(log.Contains(engine::LogSeverity::Error, "has no entry of this kind."));
    }
    EXPECT_EQ(flow.GetActiveState(), flow.GetStateNamed("Won"));
}

}  // namespace
}  // namespace Tarnwick
