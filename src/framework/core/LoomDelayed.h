#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "framework/core/DelayedCall.h"

namespace Loom {

namespace Core {
class LoomDelayedCallScenario;
class LoomEngine;
}  // namespace Core

// An action that can take the given one to four arguments, as copies bound at the time of the call.
template <typename Action, typename... Arguments>
concept BindsArguments =
    sizeof...(Arguments) >= 1 &&
    sizeof...(Arguments) <= 4 && std::invocable<std::decay_t<Action>&, std::decay_t<Arguments>&...>;

// Runs an action once after a delay in seconds of game time, counted by the engine's per-frame run.
// The action never runs inside `Call`: even with delay 0 it runs at the engine's next per-frame run.
// The one delayed-call scenario is added to the engine (priority -1) on first use and lives until
// the engine is reset; level loads and unloads leave pending calls alone.
class LoomDelayed {
public:
    static std::shared_ptr<DelayedCall> Call(float delay, DelayedCall::Action action);

    // Binds one to four arguments, copied now, and passes them to the action when it runs.
    template <typename Action, typename... Arguments>
    static std::shared_ptr<DelayedCall> Call(float delay, Action&& action, Arguments&&... arguments) requires
        BindsArguments<Action, Arguments...> {
        return Call(delay,
                    DelayedCall::Action([action = std::forward<Action>(action),
                                         ... arguments = std::forward<Arguments>(arguments)]() mutable {
                        std::invoke(action, arguments...);
                    }));
    }

private:
    friend class Core::LoomEngine;

    static Core::LoomDelayedCallScenario& Scenario();
    // The engine was reset and took the scenario with it.
    static void Forget();

    static bool _isInitialized;
    static std::shared_ptr<Core::LoomDelayedCallScenario> _scenario;
};

}  // namespace Loom
