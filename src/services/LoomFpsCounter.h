#pragma once

namespace Tarnwick {

// Smooths the frame time exponentially, so the rate it reports does not jump with one slow frame.
class LoomFpsCounter {
public:
    // The frame's unscaled duration in seconds.
    void Update(float deltaTime);

    float Fps() const { return _fps; }
    float Milliseconds() const { return _msec; }

private:
    static constexpr float kSmoothing = 0.1f;

    float _deltaTime = 0.0f;
    float _msec = 0.0f;
    float _fps = 0.0f;
};

}  // namespace Tarnwick
