/*
 * Plays and stops haptic effects while keeping a bounded log of the calls. Play and Stop each
 * build a HapticCall, pass it to Record, which stamps it with frame and time, and then forward it
 * to the device if there is one. The log therefore fills without a device too, and
 * RecordedCallsJson turns it into JSON, oldest call first.
 */
#include "engine/haptics/Haptics.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/haptics/HapticsDevice.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

float Clamp(float value, float low, float high) {
    // NaN needs its own test because std::clamp compares, and NaN would pass through unchanged.
    return std::isnan(value) ? low : std::clamp(value, low, high);
}

// A float such as 0.3f reads 0.300000011920929 as a double; six digits are what callers wrote.
double Readable(double value) {
    return std::round(value * 1e6) / 1e6;
}

}  // namespace

void Haptics::Play(float amplitude, float frequency, float duration) {
    HapticCall call;
    call.kind = HapticCall::Kind::Play;
    call.amplitude = Clamp(amplitude, 0.0f, 1.0f);
    call.frequency = Clamp(frequency, 0.0f, 1.0f);
    // Infinity and NaN become 0, not an endless effect; negative durations become 0 too.
    call.duration = std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f;
    Record(call);
    if (_device != nullptr) {
        _device->Play(call.amplitude, call.frequency, call.duration);
    }
}

void Haptics::Stop() {
    HapticCall call;
    call.kind = HapticCall::Kind::Stop;
    Record(call);
    if (_device != nullptr) {
        _device->Stop();
    }
}

void Haptics::Record(const HapticCall& call) {
    HapticCall stamped = call;
    stamped.frame = _time.FrameCount();
    stamped.time = _time.TimeSinceStart();
    _recorded.push_back(stamped);
    // Past the limit the oldest calls are dropped first.
    while (_recorded.size() > kRecordedCalls) {
        _recorded.pop_front();
    }
}

nlohmann::ordered_json Haptics::RecordedCallsJson() const {
    // Starting from an explicit array makes an empty log come out as [] instead of null.
    nlohmann::ordered_json calls = nlohmann::ordered_json::array();
    for (const HapticCall& call : _recorded) {
        nlohmann::ordered_json entry;
        entry["call"] = call.kind == HapticCall::Kind::Play ? "Play" : "Stop";
        entry["frame"] = call.frame;
        entry["time"] = call.time;
        if (call.kind == HapticCall::Kind::Play) {
            entry["amplitude"] = Readable(call.amplitude);
            entry["frequency"] = Readable(call.frequency);
            entry["duration"] = Readable(call.duration);
        }
        calls.push_back(std::move(entry));
    }
    return calls;
}

}  // namespace engine
