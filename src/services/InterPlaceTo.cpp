/*
 * Maps an interstitial place to fixed text; the returned views refer to string literals, so they
 * stay valid throughout the program.
 */
#include "services/InterPlaceTo.h"

namespace Tarnwick {

std::string_view InterPlaceTo::String(InterPlace place) {
    switch (place) {
        case InterPlace::LevelBetween:
            return "inter_level_between";
        case InterPlace::LevelFail:
            return "inter_level_fail";
        case InterPlace::LevelRestart:
            return "inter_level_restart";
    }
    return {};
}

}  // namespace Tarnwick
