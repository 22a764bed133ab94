#pragma once

#include <string_view>

namespace Tarnwick {

// The template this game's bootstrap belongs to; its name and version open the log.
struct GameTemplate {
    static constexpr std::string_view Name = "Game Template";
    static constexpr std::string_view Version = "1.4.0";
};

}  // namespace Tarnwick
