#pragma once

#include <string_view>

#include "services/EventId.h"

namespace Tarnwick {

// An adapter that receives tracked events.
class ITracker {
public:
    virtual ~ITracker() = default;

    virtual void Track(const EventId& id) = 0;
    // The value comes as text, written the way the facade writes values.
    virtual void Track(const EventId& id, std::string_view name, std::string_view value) = 0;
    virtual void Track(const EventId& id, const PropertyList& properties) = 0;
};

}  // namespace Tarnwick
