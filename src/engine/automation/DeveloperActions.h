#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/automation/NamedRegistry.h"

namespace engine {

// The developer aids a script runs by name ("next-stage"): the game registers what each does. An
// action returns an empty text when it did its work, else why it refused, which the script reports
// as its error.
class DeveloperActions {
public:
    using Action = std::function<std::string()>;

    [[nodiscard]] Subscription Register(std::string name, Action action) {
        return _actions.Add(std::move(name), std::move(action));
    }

    bool Knows(std::string_view name) const { return _actions.Contains(name); }
    // Runs the newest registration of the name; a name nobody registered is refused.
    std::string Run(std::string_view name) const;
    // Sorted, each name once: for the message that rejects an unknown one.
    std::vector<std::string> Names() const;

private:
    NamedRegistry<Action> _actions;
};

}  // namespace engine
