#pragma once

#include <array>

#include "engine/content/EnumNames.h"

namespace Tarnwick {

// The game's remote-configuration items; an item is found by the enumerator's name, so the
// authored item names must match these letter for letter.
enum class ConfigId {
    InterDebrief = 0,
    // Interstitial pacing as "enable/delay", for example "1/20".
    InterSetup = 1,
    InterFromLvl = 2,
};

inline constexpr std::array<engine::EnumName<ConfigId>, 3> kConfigIdNames{{
    {ConfigId::InterDebrief, "InterDebrief"},
    {ConfigId::InterSetup, "InterSetup"},
    {ConfigId::InterFromLvl, "InterFromLvl"},
}};

constexpr engine::EnumNameTable<ConfigId> EnumNames(ConfigId) {
    return {"ConfigId", kConfigIdNames};
}

}  // namespace Tarnwick
