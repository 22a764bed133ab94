#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/automation/NamedRegistry.h"

namespace engine {

// The sections of the state dump that subsystems contribute: each registers a name and a function
// that describes its state as JSON when a dump is written. The program writes its own fields
// first, then every section in registration order.
class StateDumpSections {
public:
    using Section = std::function<nlohmann::ordered_json()>;

    [[nodiscard]] Subscription Register(std::string name, Section section) {
        return _sections.Add(std::move(name), std::move(section));
    }

    // A name registered twice keeps its first place and shows the newest registration's value.
    void WriteTo(nlohmann::ordered_json& state) const;

private:
    NamedRegistry<Section> _sections;
};

}  // namespace engine
