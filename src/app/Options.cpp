#include "app/Options.h"

#include "engine/content/EnumNames.h"
#include "engine/time/Time.h"
#include "framework/log/Verbosity.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>

namespace app {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end;
}

constexpr double kShortestFrameTime = 0.0001;
constexpr int kMinScreenSide = 16;
constexpr int kMaxScreenSide = 16384;

bool ParseScreen(const std::string& text, glm::ivec2& size) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    int width = 0;
    int height = 0;
    if (!ParseNumber(text.substr(0, x), width) || !ParseNumber(text.substr(x + 1), height)) {
        return false;
    }
    if (width < kMinScreenSide || height < kMinScreenSide || width > kMaxScreenSide || height > kMaxScreenSide) {
        return false;
    }
    size = {width, height};
    return true;
}

bool ParseGalleryPage(const std::string& text, int& page) {
    if (text == "all") {
        page = 0;
        return true;
    }
    return ParseNumber(text, page) && page >= 1;
}

}  // namespace

Options::Result Options::Parse(const std::vector<std::string>& arguments) {
    Result result;
    Options& options = result.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                result.error = fmt::format("option {} needs a value", name);
                return false;
            }
            out = arguments[++i];
            // An empty path would silently mean the default or the working folder.
            if (out.empty()) {
                result.error = fmt::format("option {}: the value is empty", name);
                return false;
            }
            return true;
        };
        auto bad = [&](const std::string& given, std::string_view expected) {
            result.error = fmt::format("option {}: expected {}, got \"{}\"", name, expected, given);
        };
        std::string text;
        if (name == "--help" || name == "-h") {
            options.help = true;
        } else if (name == "--check-content") {
            options.checkContent = true;
        } else if (name == "--headless") {
            options.headless = true;
        } else if (name == "--dt") {
            if (!value(text))
                return result;
            // The clock clamps longer frames, so a longer --dt would not be the frame time the run gets;
            // a frame far shorter than any display's would keep game time from moving (1e-50 is 0 as
            // a float).
            double seconds = 0;
            if (!ParseNumber(text, seconds) || !(seconds >= kShortestFrameTime) ||
                static_cast<float>(seconds) > engine::Time::kMaximumDeltaTime) {
                bad(text, "seconds from 0.0001 to 1/3 (the longest frame the clock runs)");
                return result;
            }
            options.frameTime = static_cast<float>(seconds);
            options.fixedFrameTime = true;
        } else if (name == "--seed") {
            if (!value(text))
                return result;
            if (!ParseNumber(text, options.seed)) {
                bad(text, "a non-negative integer");
                return result;
            }
        } else if (name == "--data-dir") {
            if (!value(options.dataDir))
                return result;
        } else if (name == "--content") {
            if (!value(options.contentDir))
                return result;
        } else if (name == "--screen") {
            if (!value(text))
                return result;
            if (!ParseScreen(text, options.screen)) {
                bad(text, fmt::format("WIDTHxHEIGHT such as 540x960, each side {} to {} pixels", kMinScreenSide,
                                      kMaxScreenSide));
                return result;
            }
        } else if (name == "--fullscreen") {
            options.fullscreen = true;
        } else if (name == "--vsync") {
            if (!value(text))
                return result;
            if (text != "on" && text != "off") {
                bad(text, "on or off");
                return result;
            }
            options.vsync = text == "on";
        } else if (name == "--screenshot") {
            if (!value(options.screenshotPath))
                return result;
        } else if (name == "--frames") {
            if (!value(text))
                return result;
            long long frames = 0;
            if (!ParseNumber(text, frames) || frames < 0) {
                bad(text, "a non-negative integer");
                return result;
            }
            options.frames = frames;
        } else if (name == "--script") {
            if (!value(options.scriptPath))
                return result;
        } else if (name == "--dump-state") {
            if (!value(options.dumpStatePath))
                return result;
        } else if (name == "--verbosity") {
            if (!value(text))
                return result;
            if (!engine::FromName<Loom::Verbosity>(text)) {
                bad(text, "None, Verbose, Normal, ErrorsAndWarnings or Errors");
                return result;
            }
            options.verbosity = text;
        } else if (name == "--gallery") {
            options.gallery = true;
        } else if (name == "--gallery-page") {
            if (!value(text))
                return result;
            if (!ParseGalleryPage(text, options.galleryPage)) {
                bad(text, "a page number from 1, or all");
                return result;
            }
            options.gallery = true;
        } else {
            result.error = fmt::format("unknown option \"{}\" (see --help)", name);
            return result;
        }
    }
    if (options.headless && !options.screenshotPath.empty()) {
        result.error = "option --screenshot needs the window: it cannot go with --headless";
    }
    return result;
}

std::string Options::Usage() {
    return "usage: zombie-merge [options]\n"
           "  --help                 this text\n"
           "  --check-content        read every content file, template and scene, print every problem,\n"
           "                         exit 2 if there is an error\n"
           "  --headless             no window; a fixed frame time, so runs repeat exactly\n"
           "  --dt SECONDS           frame time of the headless mode (default 1/60, at most 1/3); in a\n"
           "                         window, every frame lasts exactly that long and frames run unpaced\n"
           "  --seed N               seed of the random numbers (default 1)\n"
           "  --data-dir DIR         where save.db and game.log live\n"
           "                         (default $XDG_DATA_HOME/zombie-merge or ~/.local/share/zombie-merge)\n"
           "  --content DIR          the content folder (default: the one the game was built from)\n"
           "  --screen WxH           screen size in pixels (default 540x960)\n"
           "  --fullscreen           fill the screen instead of opening a window\n"
           "  --vsync on|off         wait for the display's refresh when showing a frame (default on)\n"
           "  --screenshot FILE      write the last frame drawn as a PNG when the program stops\n"
           "  --frames N             stop after N frames (a script may run longer)\n"
           "  --script FILE          run the commands of FILE (docs/automation.md)\n"
           "  --dump-state FILE      write the game's state as JSON when the program stops\n"
           "  --verbosity LEVEL      None, Verbose, Normal, ErrorsAndWarnings or Errors\n"
           "  --gallery              instead of the game, show every template for an art review\n"
           "  --gallery-page N|all   the gallery's page to show (default 1), or all side by side\n"
           "                         (with --screen 2160x960 for four pages); implies --gallery\n";
}

}  // namespace app
