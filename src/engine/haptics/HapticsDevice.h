#pragma once

namespace engine {

// What plays haptic patterns on this machine (a rumbling controller, a haptic device). Amplitude
// and frequency are on a 0-to-1 scale, the duration in seconds.
class HapticsDevice {
public:
    virtual ~HapticsDevice() = default;
    virtual void Play(float amplitude, float frequency, float duration) = 0;
    virtual void Stop() = 0;
};

}  // namespace engine
