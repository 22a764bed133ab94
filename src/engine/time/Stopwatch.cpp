/*
 * Times the stretch from Restart to Stop; a repeated Stop keeps the first reading, and a stopwatch
 * not yet started reads 0.
 */
#include "engine/time/Stopwatch.h"

namespace engine {

void Stopwatch::Restart() {
    _elapsed = {};
    _start = Clock::now();
    _running = true;
}

void Stopwatch::Stop() {
    if (!_running) {
        return;
    }
    _elapsed = Clock::now() - _start;
    _running = false;
}

double Stopwatch::ElapsedMilliseconds() const {
    const Clock::duration elapsed = _running ? Clock::now() - _start : _elapsed;
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

}  // namespace engine
