#pragma once

#include <array>

#include "engine/content/EnumNames.h"

namespace engine {

// ScreenSpaceCamera: the canvas covers its camera's view on a plane `planeDistance` in front of it
// (without a camera it is an overlay in screen pixels). WorldSpace: the canvas is an object of the
// world, placed and sized by its node (health bars above heads).
enum class CanvasRenderMode { ScreenSpaceCamera, WorldSpace };

inline constexpr std::array<EnumName<CanvasRenderMode>, 2> kCanvasRenderModeNames{{
    {CanvasRenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
    {CanvasRenderMode::WorldSpace, "WorldSpace"},
}};

constexpr EnumNameTable<CanvasRenderMode> EnumNames(CanvasRenderMode) {
    return {"CanvasRenderMode", kCanvasRenderModeNames};
}

}  // namespace engine
