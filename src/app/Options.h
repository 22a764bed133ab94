#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The program's command line; OptionTable says which option fills which field. Parse() never exits:
// the caller prints the error and returns 2.
struct Options {
    bool help = false;
    bool helpScript = false;
    bool checkContent = false;
    // With checkContent: also play every level once (PlayCheck).
    bool play = false;
    bool headless = false;
    float frameTime = 1.0f / 60.0f;
    // --dt was given: in a window too, frames then last exactly frameTime and run unpaced.
    bool fixedFrameTime = false;
    bool fullscreen = false;
    bool vsync = true;
    std::string screenshotPath;
    std::uint64_t seed = 1;
    std::string dataDir;  // empty: the platform default
    std::string contentDir;
    glm::ivec2 screen{540, 960};
    std::optional<long long> frames;
    std::string scriptPath;
    std::string dumpStatePath;
    std::optional<std::string> verbosity;  // one of the Verbosity names
    // The art review instead of the game: a scene of every template (app/gallery/Gallery).
    bool gallery = false;
    int galleryPage = 1;  // 0: every page side by side
    // The developer aids that a player must not reach by accident.
    bool developer = false;
    // With developer: the process stops dead right after its Nth commit to save.db.
    std::optional<long long> stopAfterCommit;
    // The fight hand of `aim`, `aim-at` and `fight` (FightRunner): its finger speed in pixels a
    // second on a 540-pixel-wide screen, and the seconds from seeing a new target to moving.
    float aimSpeed = 1500.0f;
    float reaction = 0.4f;
    // Autoplay (app/Autoplay): the policy's name (empty: none), the levels to win, the attempts at
    // one level before it gives up, and the file that gets one JSON line per level attempt.
    std::string autoplay;
    long long autoplayLevels = 30;
    long long autoplayAttempts = 6;
    std::string autoplayLog;

    struct Result;
    static Result Parse(const std::vector<std::string>& arguments);
    static std::string Usage();
};

struct Options::Result {
    Options options;
    std::string error;  // empty when the line was good
};

}  // namespace app
