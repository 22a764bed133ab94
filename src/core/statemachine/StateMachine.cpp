#include "core/statemachine/StateMachine.h"

#include <fmt/format.h>

#include <utility>

#include "framework/log/A.h"

namespace Tarnwick {

IExitableState* StateMachine::GetStateOfType(std::type_index type) const {
    const auto state = _states.find(type);
    return state == _states.end() ? nullptr : state->second.get();
}

IExitableState* StateMachine::GetStateNamed(std::string_view typeName) const {
    const auto type = _typesByName.find(typeName);
    return type == _typesByName.end() ? nullptr : GetStateOfType(type->second);
}

IExitableState* StateMachine::ChangeStateNamed(std::string_view typeName) {
    const auto type = _typesByName.find(typeName);
    // void is never a state, so an unknown name takes the unregistered path with its report.
    return ChangeStateTo(type == _typesByName.end() ? std::type_index(typeid(void)) : type->second, typeName);
}

IExitableState* StateMachine::ChangeStateTo(std::type_index type, std::string_view typeName) {
    if (_activeState != nullptr) {
        _activeState->Exit();
    }
    IExitableState* next = GetStateOfType(type);
    if (next == nullptr) {
        // A programming error, but not worth a crash: the machine stays on the state it just left.
        Loom::A::Error(fmt::format("State `{}` is not registered.", typeName), "[StateMachine]");
        return nullptr;
    }
    _activeState = next;
    // Runs before the new state's Enter, which IStateMachine calls once this switch has returned.
    OnActiveStateChanged(*next);
    return next;
}

IExitableState& StateMachine::AddStateOfType(std::type_index type, std::string_view typeName,
                                             std::unique_ptr<IExitableState> state) {
    const auto [entry, added] = _states.try_emplace(type, std::move(state));
    if (added) {
        _typesByName.emplace(typeName, type);
    } else {
        Loom::A::Error(fmt::format("State `{}` is already registered.", typeName), "[StateMachine]");
    }
    return *entry->second;
}

}  // namespace Tarnwick
