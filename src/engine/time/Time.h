#pragma once

#include <cstdint>

namespace engine {

// Frame timing as the game reads it. The frame loop advances it once per frame with the unscaled
// frame time; in headless mode that is the fixed frame time, so "real time" is the sum of unscaled
// frame times and a run repeats exactly.
class Time {
public:
    // Frames longer than this are clamped, so a stall (a debugger, a slow load) cannot make the game
    // jump or run hundreds of physics steps at once.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    // Inside a fixed step this is the fixed step, as physics code expects.
    float DeltaTime() const { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }

    // Seconds of game time (scaled) since start.
    double TimeSinceStart() const { return _time; }
    // Seconds of unscaled time since start.
    double RealtimeSinceStartup() const { return _realtime; }
    std::int64_t FrameCount() const { return _frameCount; }

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }

    float FixedDeltaTime() const { return _fixedDeltaTime; }
    void SetFixedDeltaTime(float step) { _fixedDeltaTime = step; }

    void SetInFixedStep(bool inFixedStep) { _inFixedStep = inFixedStep; }

    // Called by the frame loop at the start of every frame.
    // While `gameTimeHeld` (the application is paused) only the unscaled clock runs.
    void BeginFrame(float unscaledDeltaTime, bool gameTimeHeld = false) {
        float clamped = unscaledDeltaTime > kMaximumDeltaTime ? kMaximumDeltaTime : unscaledDeltaTime;
        if (clamped < 0.0f) {
            clamped = 0.0f;
        }
        _unscaledDeltaTime = clamped;
        _deltaTime = gameTimeHeld ? 0.0f : clamped * _timeScale;
        _time += _deltaTime;
        _realtime += _unscaledDeltaTime;
        ++_frameCount;
    }

private:
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    float _timeScale = 1.0f;
    double _time = 0.0;
    double _realtime = 0.0;
    std::int64_t _frameCount = 0;
    int _targetFrameRate = -1;
    float _fixedDeltaTime = 0.02f;
    bool _inFixedStep = false;
};

}  // namespace engine
