#pragma once

#include <array>
#include <string_view>

#include "engine/content/EnumNames.h"

namespace Tarnwick {

// Where an interstitial is shown.
enum class InterPlace {
    LevelBetween = 0,
    LevelFail = 1,
    LevelRestart = 2,
};

inline constexpr std::array<engine::EnumName<InterPlace>, 3> kInterPlaceNames{{
    {InterPlace::LevelBetween, "LevelBetween"},
    {InterPlace::LevelFail, "LevelFail"},
    {InterPlace::LevelRestart, "LevelRestart"},
}};

constexpr engine::EnumNameTable<InterPlace> EnumNames(InterPlace) {
    return {"InterPlace", kInterPlaceNames};
}

// The ad network's placement names of the interstitial places.
class InterPlaceTo {
public:
    // The empty text for a number that is not a place.
    static std::string_view String(InterPlace place);
};

}  // namespace Tarnwick
