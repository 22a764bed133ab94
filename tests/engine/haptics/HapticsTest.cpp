/*
 * Checks that haptic calls reach an attached device and that a bounded list of the latest ones is
 * kept for the state dump. The calls are recorded with or without a device, so both tests can read
 * them back from the engine's Haptics object.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/haptics/HapticsDevice.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

// Turns each call into text; std::to_string writes floats with six decimals, which the expected
// strings must match.
struct FakeDevice : HapticsDevice {
    std::vector<std::string> calls;
    void Play(float amplitude, float frequency, float duration) override {
        calls.push_back("play " + std::to_string(amplitude) + " " + std::to_string(frequency) + " " +
                        std::to_string(duration));
    }
    void Stop() override { calls.push_back("stop"); }
};

TEST(HapticsTest, TheDumpShowsTheNewestFiftyCallsNewestLast) {
    Engine engine;
    Haptics& haptics = engine.GetHaptics();
    // Makes 60 Play calls, and the Stop makes 61, so 11 drop out of the 50 kept. The oldest left
    // has i = 11: frame 12, time 12 * 0.25 = 3.0, amplitude 0.11.
    for (int i = 0; i < 60; ++i) {
        engine.RunFrame(0.25f);
        haptics.Play(0.01f * static_cast<float>(i), 0.3f, 0.1f);
    }
    haptics.Stop();
    nlohmann::ordered_json state;
    engine.DumpSections().WriteTo(state);
    const nlohmann::ordered_json& calls = state["haptics"];
    ASSERT_EQ(calls.size(), Haptics::kRecordedCalls);
    // Calls 0 to 10 fell out; the 11th is the oldest kept.
    EXPECT_EQ(calls.front(), nlohmann::ordered_json::parse(R"({"call": "Play", "frame": 12, "time": 3.0,
        "amplitude": 0.11, "frequency": 0.3, "duration": 0.1})"));
    EXPECT_EQ(calls.back(), nlohmann::ordered_json::parse(R"({"call": "Stop", "frame": 60, "time": 15.0})"));
    EXPECT_EQ(state["paused"], false);
}

TEST(HapticsTest, CallsReachTheDeviceClampedAndAreRecordedWithoutOne) {
    Engine engine;
    Haptics& haptics = engine.GetHaptics();
    // Made before a device is set: it appears in the record, limited to 1, 0 and 0, but not among
    // the device's calls.
    haptics.Play(2.0f, -1.0f, -3.0f);
    FakeDevice device;
    haptics.SetDevice(&device);
    haptics.Play(0.5f, 0.25f, 0.2f);
    haptics.Stop();
    EXPECT_EQ(device.calls, (std::vector<std::string>{"play 0.500000 0.250000 0.200000", "stop"}));
    ASSERT_EQ(haptics.RecordedCalls().size(), 3u);
    const HapticCall& clamped = haptics.RecordedCalls().front();
    EXPECT_EQ(clamped.amplitude, 1.0f);
    EXPECT_EQ(clamped.frequency, 0.0f);
    EXPECT_EQ(clamped.duration, 0.0f);
}

}  // namespace
}  // namespace engine
