#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "core/statemachine/IExitableState.h"
#include "core/statemachine/IStateMachine.h"
#include "framework/inject/TypeName.h"

namespace Tarnwick {

// A machine that switches between states by their type. The derived machine's constructor creates
// every state once with AddState; the machine owns them for its whole life and never adds or drops
// one afterwards. No timers, no history, no queue.
class StateMachine : public IStateMachine {
public:
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    IExitableState* GetActiveState() const override { return _activeState; }
    IExitableState* GetStateOfType(std::type_index type) const override;

    // The registered state of exactly the type TState, or null.
    template <class TState>
    TState* GetState() const {
        return dynamic_cast<TState*>(GetStateOfType(typeid(TState)));
    }
    // The registered state whose type has this name (TypeName, without namespaces), or null: for code
    // that knows a state only by a forward declaration.
    IExitableState* GetStateNamed(std::string_view typeName) const;

protected:
    StateMachine() = default;

    // Registers the state under its static type TState. A second state of the same type is reported and
    // dropped; the one registered first is returned.
    template <class TState>
    TState& AddState(std::unique_ptr<TState> state) {
        static_assert(std::is_base_of_v<IExitableState, TState>, "a state must be exitable");
        IExitableState& added =
            AddStateOfType(typeid(TState), Loom::Inject::TypeName<TState>(), std::move(state));
        return dynamic_cast<TState&>(added);
    }

    IExitableState* ChangeStateTo(std::type_index type, std::string_view typeName) override;
    // ChangeStateTo for the state registered under the type of this name.
    IExitableState* ChangeStateNamed(std::string_view typeName);

private:
    IExitableState& AddStateOfType(std::type_index type, std::string_view typeName,
                                   std::unique_ptr<IExitableState> state);
    // Lets a derived machine look at the new active state once per switch instead of once per frame.
    virtual void OnActiveStateChanged(IExitableState&) {}

    std::unordered_map<std::type_index, std::unique_ptr<IExitableState>> _states;
    // Type names are compile-time strings, so the views stay valid.
    std::unordered_map<std::string_view, std::type_index> _typesByName;
    IExitableState* _activeState = nullptr;
};

}  // namespace Tarnwick
