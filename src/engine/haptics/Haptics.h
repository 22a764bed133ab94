#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <nlohmann/json_fwd.hpp>

namespace engine {

class HapticsDevice;
class Time;

// One call of the haptics facade, as recorded for tests and the state dump.
struct HapticCall {
    enum class Kind { Play, Stop };
    Kind kind = Kind::Play;
    std::int64_t frame = 0;
    double time = 0.0;
    float amplitude = 0.0f;
    float frequency = 0.0f;
    float duration = 0.0f;
};

// The game's haptic feedback: constant patterns of amplitude and frequency (0 to 1) for a duration
// in seconds. Calls go to the device when the machine has one and are dropped otherwise. Every
// call is also recorded (the newest kRecordedCalls), with or without a device, so that a headless
// run shows in its dump what a phone would have felt.
class Haptics {
public:
    static constexpr std::size_t kRecordedCalls = 50;

    explicit Haptics(const Time& time) : _time(time) {}

    // Values out of range are clamped: amplitude and frequency to [0, 1], the duration to >= 0 (not a
    // finite number: 0).
    void Play(float amplitude, float frequency, float duration);
    void Stop();

    // Not owned; null plays nothing.
    void SetDevice(HapticsDevice* device) { _device = device; }
    const std::deque<HapticCall>& RecordedCalls() const { return _recorded; }
    // The recorded calls, oldest first: {"call": "Play", "frame", "time", "amplitude", "frequency",
    // "duration"} or {"call": "Stop", "frame", "time"}.
    nlohmann::ordered_json RecordedCallsJson() const;

private:
    void Record(const HapticCall& call);

    const Time& _time;
    HapticsDevice* _device = nullptr;
    std::deque<HapticCall> _recorded;
};

}  // namespace engine
