#pragma once

#include <array>
#include <cstdint>

#include "engine/content/EnumNames.h"

namespace Tarnwick {

// How a camera shake reaches the picture.
enum class ShakeType : std::int32_t {
    // The camera's view matrix is offset; its node stays where the flow put it.
    CameraMatrix = 0,
    // The camera node's local position and rotation are written: for a camera parented at the
    // rig's origin, which is then left at the last offset when the shake ends.
    LocalPosition = 1,
};

inline constexpr std::array<engine::EnumName<ShakeType>, 2> kShakeTypeNames{{
    {ShakeType::CameraMatrix, "CameraMatrix"},
    {ShakeType::LocalPosition, "LocalPosition"},
}};

constexpr engine::EnumNameTable<ShakeType> EnumNames(ShakeType) {
    return {"ShakeType", kShakeTypeNames};
}

}  // namespace Tarnwick
