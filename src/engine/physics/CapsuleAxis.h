#pragma once

#include <array>

#include "engine/content/EnumNames.h"

namespace engine {

// The node axis a capsule's length runs along.
enum class CapsuleAxis { X, Y, Z };

inline constexpr std::array<EnumName<CapsuleAxis>, 3> kCapsuleAxisNames{{
    {CapsuleAxis::X, "X"},
    {CapsuleAxis::Y, "Y"},
    {CapsuleAxis::Z, "Z"},
}};

constexpr EnumNameTable<CapsuleAxis> EnumNames(CapsuleAxis) {
    return {"CapsuleAxis", kCapsuleAxisNames};
}

}  // namespace engine
