/*
 * Derives milliseconds and rate from one smoothed frame time.
 */
#include "services/LoomFpsCounter.h"

namespace Tarnwick {

void LoomFpsCounter::Update(float deltaTime) {
    // Smoothing starts from 0, so a first frame of 0.02 s gives 0.002 s and a rate of 500 before
    // it settles.
    _deltaTime += (deltaTime - _deltaTime) * kSmoothing;
    _msec = _deltaTime * 1000.0f;
    _fps = 1.0f / _deltaTime;
}

}  // namespace Tarnwick
