/*
 * Turns clock readings into fractional microseconds and picks the median of a sample set.
 */
#include "support/Timing.h"

#include <algorithm>

namespace zm::bench {

double Timing::Microseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::micro>(to - from).count();
}

double Timing::Median(std::vector<double> samples) {
    if (samples.empty()) {
        return 0.0;
    }
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    // Only the middle element needs its sorted place: 4, 1, 3, 2 gives index 2, value 3.
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

}  // namespace zm::bench
