#pragma once

#include <filesystem>
#include <string>

namespace app {

class GameContent;

// `--check-content --play`: every level of the list played once, headless, by the fight hand
// (FightRunner, through the `fight` script command) from a save that stands at that level with the
// level's expected weapon on the board. A level that ends neither won nor lost (the hand's fight
// stalls: nothing hit, killed or coming closer for 30 s; or no end within the time given) is
// named. Content that fails the check is not played.
class PlayCheck {
public:
    // Game time a level may take before it counts as one that does not end.
    static constexpr float kLevelSeconds = 600.0f;

    PlayCheck(std::filesystem::path program, std::filesystem::path contentDirectory)
        : _program(std::move(program)), _content(std::move(contentDirectory)) {}

    // Prints one line per level; returns the number of levels that cannot be won or lost.
    int Run(GameContent& content) const;

private:
    struct Outcome {
        bool ended = false;
        std::string state;   // the flow's state at the end
        float seconds = 0;   // game time played
        std::string reason;  // why the run stopped, when it did not end
    };

    Outcome PlayLevel(GameContent& content, int index, const std::filesystem::path& folder) const;
    // The script that takes a player from the lobby through every board and fight of the level.
    static std::string Script(GameContent& content, int index);
    static void WriteSave(GameContent& content, int index, const std::filesystem::path& file);

    std::filesystem::path _program;
    std::filesystem::path _content;
};

}  // namespace app
