#pragma once

#include <chrono>

namespace engine {

// Measures real elapsed time with the machine's steady clock. Meant for reports such as how long a
// load took; game logic never reads it, because headless runs must not depend on the wall clock.
class Stopwatch {
public:
    void Restart();
    void Stop();
    bool IsRunning() const { return _running; }
    // Up to now while running, else up to the last Stop.
    double ElapsedMilliseconds() const;

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _start{};
    Clock::duration _elapsed{};
    bool _running = false;
};

}  // namespace engine
