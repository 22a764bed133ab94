#pragma once

#include <array>

#include "engine/content/EnumNames.h"

namespace engine {

// How a screen canvas scales with its screen against the reference resolution.
// MatchWidthOrHeight: by the width, the height or a blend of both (matchWidthOrHeight).
// Expand: by the smaller of the two ratios, so the canvas is at least the reference size both ways
// and a layout made for the reference fits any screen shape, the spare room on one side.
// Shrink: by the larger, so the canvas is at most the reference size both ways.
enum class CanvasScaleMode { MatchWidthOrHeight, Expand, Shrink };

inline constexpr std::array<EnumName<CanvasScaleMode>, 3> kCanvasScaleModeNames{{
    {CanvasScaleMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
    {CanvasScaleMode::Expand, "Expand"},
    {CanvasScaleMode::Shrink, "Shrink"},
}};

constexpr EnumNameTable<CanvasScaleMode> EnumNames(CanvasScaleMode) {
    return {"CanvasScaleMode", kCanvasScaleModeNames};
}

}  // namespace engine
