/*
 * Runs a developer action by name and passes its answer back, and lists the registered names.
 */
#include "engine/automation/DeveloperActions.h"

#include <algorithm>

namespace engine {

std::string DeveloperActions::Run(std::string_view name) const {
    const Action* newest = nullptr;
    _actions.ForEach([&](const std::string& entry, const Action& action) {
        if (entry == name) {
            // Entries come in registration order, so the last match is the newest.
            newest = &action;
        }
    });
    if (newest == nullptr) {
        return "nothing answers to \"" + std::string(name) + "\"";
    }
    // Called after the walk, so older registrations of the name never run.
    return (*newest)();
}

std::vector<std::string> DeveloperActions::Names() const {
    std::vector<std::string> names;
    _actions.ForEach([&](const std::string& name, const Action&) { names.push_back(name); });
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace engine
