/*
 * Answers whether a named condition holds now, and lists the known names.
 */
#include "engine/automation/ConditionRegistry.h"

#include <algorithm>

namespace engine {

bool ConditionRegistry::Holds(std::string_view name) const {
    bool holds = false;
    _conditions.ForEach([&](const std::string& entry, const Condition& condition) {
        // ForEach cannot stop early, so `holds` keeps further conditions from being called once
        // one is true.
        if (!holds && entry == name && condition()) {
            holds = true;
        }
    });
    return holds;
}

std::vector<std::string> ConditionRegistry::Names() const {
    std::vector<std::string> names;
    _conditions.ForEach([&](const std::string& name, const Condition&) { names.push_back(name); });
    // Sorting comes first because std::unique removes only neighbouring duplicates.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace engine
