#pragma once

namespace Tarnwick {

// A candidate of random level selection: its list position and its weight (not normalised).
struct RandomLevelItem {
    int levelIndex = 0;
    float probability = 1.0f;
};

}  // namespace Tarnwick
