#pragma once

#include <array>

#include "engine/content/EnumNames.h"

namespace engine {

// What a camera paints before it draws: the sky, a solid colour, only a fresh depth buffer (so it
// draws on top of the cameras before it, as the interface camera does), or nothing at all.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

inline constexpr std::array<EnumName<CameraClearFlags>, 4> kCameraClearFlagsNames{{
    {CameraClearFlags::Skybox, "Skybox"},
    {CameraClearFlags::SolidColor, "SolidColor"},
    {CameraClearFlags::Depth, "Depth"},
    {CameraClearFlags::Nothing, "Nothing"},
}};

constexpr EnumNameTable<CameraClearFlags> EnumNames(CameraClearFlags) {
    return {"CameraClearFlags", kCameraClearFlagsNames};
}

}  // namespace engine
