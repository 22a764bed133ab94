#pragma once

namespace engine {

// Paces a window's frames to the target frame rate the game sets (Time::TargetFrameRate). A
// target of 0 or less (none set, as in the gallery) means kDefaultFrameRate, so a run without a
// target neither spins a core nor depends on the display's refresh. Headless runs and --dt frames
// are not paced.
class FramePacer {
public:
    static constexpr int kDefaultFrameRate = 60;

    // Seconds from the start of one frame to the start of the next.
    static double FramePeriod(int targetFrameRate);
    // Seconds to wait before the next frame starts, `elapsed` seconds after the last one started;
    // 0 once a frame is late, which runs at once instead of trying to catch up.
    static double WaitTime(int targetFrameRate, double elapsed);
};

}  // namespace engine
