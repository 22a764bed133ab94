#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/EnumNames.h"

namespace Tarnwick {

// An analytics event named by an enumerator of any enumeration (TrackId, AdId, ...): adapters decide
// by the enumerator's name what to send.
struct EventId {
    std::string_view type;
    std::string_view name;

    template <engine::NamedEnum E>
    static constexpr EventId Of(E id) {
        return {engine::NameTableOf<E>().TypeName, engine::NameOf(id)};
    }
};

// A property of an event: (key, value), both as text; a list keeps the caller's order.
using Property = std::pair<std::string, std::string>;
using PropertyList = std::vector<Property>;

}  // namespace Tarnwick
