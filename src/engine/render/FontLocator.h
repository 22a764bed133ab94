#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace engine {

// Finds the game's font, DejaVu Sans, where Debian's fonts-dejavu-core puts it (and where other
// distributions do). It is looked up at run time, never copied into the game.
class FontLocator {
public:
    static std::span<const char* const> Candidates();
    static std::optional<std::filesystem::path> FindDejaVuSans();
    // One line for the player: what is missing and how to get it.
    static std::string MissingFontMessage();
};

}  // namespace engine
