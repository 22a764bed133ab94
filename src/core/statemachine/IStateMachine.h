#pragma once

#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "core/statemachine/IExitableState.h"
#include "core/statemachine/IPayloadState.h"
#include "core/statemachine/IState.h"
#include "framework/inject/TypeName.h"

namespace Tarnwick {

// The entry operations of a machine, for code that switches states without knowing the concrete
// machine. Templates cannot be virtual, so the entries are written here once, over the switch each
// machine implements. Every switch happens synchronously inside the call that asks for it.
class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    // Exits the active state (even when it is a TState: re-entry runs Exit, then Enter again) and enters
    // TState.
    template <class TState>
    void Enter() {
        static_assert(std::is_base_of_v<IState, TState>, "the state has no entry without payload");
        TState* state = ChangeState<TState>();
        if (state == nullptr) {
            return;
        }
        static_cast<IState&>(*state).Enter();
    }

    // Does nothing at all when the active state already is a TState, whatever the payload; otherwise
    // exits it and enters TState with the payload.
    template <class TState, class TPayload>
    void Enter(TPayload payload) {
        static_assert(std::is_base_of_v<IPayloadState<TPayload>, TState>,
                      "the state takes no payload of this type (name the payload type explicitly)");
        if (dynamic_cast<TState*>(GetActiveState()) != nullptr) {
            return;
        }
        TState* state = ChangeState<TState>();
        if (state == nullptr) {
            return;
        }
        static_cast<IPayloadState<TPayload>&>(*state).Enter(std::move(payload));
    }

    // Null before the first entry.
    virtual IExitableState* GetActiveState() const = 0;
    // The state registered for exactly this type, or null.
    virtual IExitableState* GetStateOfType(std::type_index type) const = 0;

protected:
    // Null when TState is not registered; the old state has been exited all the same.
    template <class TState>
    TState* ChangeState() {
        return dynamic_cast<TState*>(ChangeStateTo(typeid(TState), Loom::Inject::TypeName<TState>()));
    }

    // Exits the active state, then makes the state registered for the type active and returns it. When
    // there is none, reports it, keeps the exited state as the active one and returns null.
    virtual IExitableState* ChangeStateTo(std::type_index type, std::string_view typeName) = 0;
};

}  // namespace Tarnwick
