#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/automation/NamedRegistry.h"

namespace engine {

// The named conditions a script's `until NAME` waits for. Subsystems register their own (the level
// loader "LevelLoaded"); several registrations of one name hold when any of them holds.
class ConditionRegistry {
public:
    using Condition = std::function<bool()>;

    [[nodiscard]] Subscription Register(std::string name, Condition condition) {
        return _conditions.Add(std::move(name), std::move(condition));
    }

    bool Knows(std::string_view name) const { return _conditions.Contains(name); }
    bool Holds(std::string_view name) const;
    // Sorted, each name once: for the message that rejects an unknown one.
    std::vector<std::string> Names() const;

private:
    NamedRegistry<Condition> _conditions;
};

}  // namespace engine
