/*
 * Calls the registered functions when a dump is written; a result replaces any earlier field of
 * the same name.
 */
#include "engine/automation/StateDumpSections.h"

#include <nlohmann/json.hpp>

namespace engine {

void StateDumpSections::WriteTo(nlohmann::ordered_json& state) const {
    _sections.ForEach([&](const std::string& name, const Section& section) { state[name] = section(); });
}

}  // namespace engine
