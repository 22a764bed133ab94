#pragma once

#include <chrono>
#include <vector>

namespace zm::bench {

// The arithmetic of the benchmarks that time two sides of a frame in turns and compare medians.
class Timing {
public:
    using Clock = std::chrono::steady_clock;

    static double Microseconds(Clock::time_point from, Clock::time_point to);
    // The middle sample (the upper one of an even count); 0 for none.
    static double Median(std::vector<double> samples);
};

}  // namespace zm::bench
