#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "persistence/IHeavyWorkMonitor.h"
#include "services/LoomFpsCounter.h"

namespace engine {
class StateDumpSections;
class Time;
}  // namespace engine

namespace Tarnwick {

// The process-wide frame-rate monitor, stepped by the bootstrap once a frame. It smooths the frame
// time, keeps a rounded current rate and the time since a reset, and averages the rate over windows
// of 50 samples spaced in game time; a window whose average is at or below CriticalFps raises
// EventCriticalFpsReached. Sampling pauses while heavy-work sections (level loads and unloads) are
// open, since their frames say nothing about the game's own rate. The on-screen view belongs to a
// screen kit this game does not have, so Version and IsVisible are empty and false.
class FpsMonitor {
public:
    static constexpr int kSamplesPerWindow = 50;
    static constexpr int kLargestShownRate = 499;

    FpsMonitor() = delete;

    // The frame's step, on the framework's clock (LoomEngine::GetTime); nothing without one.
    static void Execute();
    static void Execute(const engine::Time& time);

    static float UpdateInterval;
    static float CriticalFps;
    static float UpdateAverageFpsInterval() { return _updateAverageInterval; }
    // Restarts the window.
    static void SetUpdateAverageFpsInterval(float interval);

    static std::string_view Version() { return {}; }
    static bool IsVisible() { return false; }

    static int Hour() { return _hour; }
    static int Min() { return _min; }
    static int Sec() { return _sec; }
    // The last complete window's average; 0 until one is complete.
    static float AverageFps() { return _averageFps; }
    // The rounded rate, clamped into 0 .. 499.
    static int CurrentFps() { return _currentFps; }
    // Windows that reached the critical rate since start.
    static int CriticalWindows() { return _criticalWindows; }

    static engine::Event<float>& EventCriticalFpsReached();

    static void BeginHardCalculations();
    // Never below zero: an extra end closes nothing.
    static void EndHardCalculations();
    static void ResetTime();

    static void Watch(std::string_view key, std::string_view value);
    static void Unwatch(std::string_view key);
    static const std::vector<std::string>& WatchKeys() { return _watchKeys; }
    static const std::vector<std::string>& WatchValues() { return _watchList; }

    // The monitor as the level loader sees it.
    static IHeavyWorkMonitor& HeavyWorkMonitor();

    // The dump's "fps" section, for as long as the subscription lives.
    [[nodiscard]] static engine::Subscription RegisterDumpSection(engine::StateDumpSections& sections);

    // Rounded to the nearest integer (halfway to even), clamped into 0 .. 499.
    static int RoundedRate(float fps);

    // Every measurement back to its start. For tests and a fresh program.
    static void Reset();

private:
    static void RefreshRate();
    static void RefreshTime(double realtime);
    static void TakeSample(double gameTime);

    static LoomFpsCounter _counter;
    static double _timeOffset;
    static double _lastUpdate;
    static int _currentFps;
    static double _lastUpdateAverage;
    static float _updateAverageInterval;
    static float _averageStep;
    static int _hardCalcsCount;
    static std::vector<std::string> _watchKeys;
    static std::vector<std::string> _watchList;
    static std::array<float, kSamplesPerWindow> _fpsStamps;
    static int _fpsStampIndex;
    static int _hour;
    static int _min;
    static int _sec;
    static float _averageFps;
    static int _criticalWindows;
};

}  // namespace Tarnwick
