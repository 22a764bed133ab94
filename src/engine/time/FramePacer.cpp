/*
 * Turns a target frame rate and elapsed time into the remaining wait.
 */
#include "engine/time/FramePacer.h"

#include <algorithm>

namespace engine {

double FramePacer::FramePeriod(int targetFrameRate) {
    return 1.0 / (targetFrameRate > 0 ? targetFrameRate : kDefaultFrameRate);
}

double FramePacer::WaitTime(int targetFrameRate, double elapsed) {
    // At 50, 0.015 elapsed leaves 0.005; an overrun gives 0.
    return std::max(0.0, FramePeriod(targetFrameRate) - elapsed);
}

}  // namespace engine
