#pragma once

#include <array>
#include <cstdint>

#include "engine/content/EnumNames.h"

namespace Tarnwick {

// The hit zone a shot landed in: it picks the damage factor and which armour piece takes the hit.
enum class BodyPart : std::int32_t {
    Head = 0,
    Torso = 1,
    Other = 2,
};

inline constexpr std::array<engine::EnumName<BodyPart>, 3> kBodyPartNames{{
    {BodyPart::Head, "Head"},
    {BodyPart::Torso, "Torso"},
    {BodyPart::Other, "Other"},
}};

constexpr engine::EnumNameTable<BodyPart> EnumNames(BodyPart) {
    return {"BodyPart", kBodyPartNames};
}

}  // namespace Tarnwick
