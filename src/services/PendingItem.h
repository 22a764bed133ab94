#pragma once

#include <optional>

#include "services/EventId.h"

namespace Tarnwick {

// An event tracked before every adapter was ready, replayed once they are.
struct PendingItem {
    EventId id;
    std::optional<PropertyList> properties;
};

}  // namespace Tarnwick
