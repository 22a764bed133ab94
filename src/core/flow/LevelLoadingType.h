#pragma once

namespace Tarnwick {

// Which level LoadLevelState loads: the one after a victory, the saved one at start, or the same one
// again after a defeat.
enum class LevelLoadingType {
    Next = 0,
    LastSaved = 1,
    Restart = 2,
};

}  // namespace Tarnwick
