#include "engine/time/FramePacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FramePacerTest, WaitsOutTheRestOfTheTargetsFramePeriod) {
    struct Case {
        int target;
        double elapsed;
        double wait;
    };
    const Case cases[] = {
        {60, 0.0, 1.0 / 60.0},
        {60, 0.010, 1.0 / 60.0 - 0.010},
        {30, 0.010, 1.0 / 30.0 - 0.010},
        {120, 0.002, 1.0 / 120.0 - 0.002},
        {60, 1.0 / 60.0, 0.0},           // on time
        {60, 0.050, 0.0},                // late: the next frame runs at once
        {0, 0.004, 1.0 / 60.0 - 0.004},  // no target: the default rate
        {-1, 0.0, 1.0 / 60.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(FramePacer::WaitTime(c.target, c.elapsed), c.wait, 1e-12)
            << c.target << " fps, " << c.elapsed << " s elapsed";
    }
}

}  // namespace
}  // namespace engine
