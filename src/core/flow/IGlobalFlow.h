#pragma once

#include <string_view>
#include <utility>

#include "core/statemachine/IExitableState.h"
#include "core/statemachine/IPayloadState.h"
#include "core/statemachine/IState.h"
#include "framework/inject/TypeName.h"

namespace Tarnwick {

struct BetweenStatesData;

// The game's flow as every game folder sees it. Panels, the shooting state, the character and the
// coins enter flow states by type with only a forward declaration of the state, so none of them
// includes core/ and only the flow's own states include merge/ and combat/. States are told apart
// by their names without namespaces; the flow registers each under its own type. A machine that is
// both an IStateMachine and an IGlobalFlow picks one Enter with a using-declaration.
class IGlobalFlow {
public:
    virtual ~IGlobalFlow() = default;

    // Exits the active state (a TState too: re-entry runs Exit, then Enter again) and enters TState.
    template <class TState>
    void Enter() {
        const std::string_view name = Loom::Inject::TypeName<TState>();
        if (!HasEntry<IState>(name)) {
            return;
        }
        if (IExitableState* state = SwitchTo(name)) {
            dynamic_cast<IState&>(*state).Enter();
        }
    }

    // Does nothing at all when the active state already is a TState; otherwise exits it and enters
    // TState with the payload.
    template <class TState, class TPayload>
    void Enter(TPayload payload) {
        const std::string_view name = Loom::Inject::TypeName<TState>();
        if (!HasEntry<IPayloadState<TPayload>>(name) ||
            (FlowState(name) != nullptr && FlowState(name) == ActiveFlowState())) {
            return;
        }
        if (IExitableState* state = SwitchTo(name)) {
            dynamic_cast<IPayloadState<TPayload>&>(*state).Enter(std::move(payload));
        }
    }

    // The objects the states hand to each other, for the whole process.
    virtual BetweenStatesData& StatesData() = 0;

protected:
    // The state registered under the type of this name, or null.
    virtual IExitableState* FlowState(std::string_view typeName) const = 0;
    // Null before the first entry.
    virtual IExitableState* ActiveFlowState() const = 0;
    // As the machine's own switch: exits the active state and makes the named one active; when none
    // is registered under that name, reports it, keeps the exited state active and returns null.
    virtual IExitableState* SwitchTo(std::string_view typeName) = 0;

private:
    // A registered state without an entry of this kind is reported before anything changes: the
    // caller asked for a transition the game does not have. (Code that sees the state's class gets a
    // compile error for this from the machine's own Enter.)
    template <class TEntry>
    bool HasEntry(std::string_view typeName) const {
        IExitableState* state = FlowState(typeName);
        if (state != nullptr && dynamic_cast<TEntry*>(state) == nullptr) {
            ReportWrongEntry(typeName);
            return false;
        }
        return true;
    }
    static void ReportWrongEntry(std::string_view typeName);
};

}  // namespace Tarnwick
