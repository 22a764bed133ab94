/*
 * Steps a smoothed frame counter and runs two separate timers on game time from it: one refreshes
 * the shown rate and clock, the other collects samples for the windowed average. Execute drives
 * both, and TakeSample closes a window and raises the critical event. All state is static, so the
 * functions share one monitor, and the heavy-work count set by the Begin and End calls holds back
 * the sampling timer alone. The clock shown is real time less the offset stored by ResetTime.
 */
#include "services/FpsMonitor.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/automation/StateDumpSections.h"
#include "engine/time/Time.h"
#include "framework/core/LoomEngine.h"

namespace Tarnwick {

namespace {

// Gives code that needs an IHeavyWorkMonitor object a way to the static monitor, which cannot be
// constructed.
class FpsMonitorHeavyWork final : public IHeavyWorkMonitor {
public:
    void BeginHardCalculations() override { FpsMonitor::BeginHardCalculations(); }
    void EndHardCalculations() override { FpsMonitor::EndHardCalculations(); }
};

constexpr float kDefaultAverageInterval = 5.0f;

}  // namespace

float FpsMonitor::UpdateInterval = 0.2f;
float FpsMonitor::CriticalFps = 25.0f;
LoomFpsCounter FpsMonitor::_counter;
double FpsMonitor::_timeOffset = 0.0;
double FpsMonitor::_lastUpdate = 0.0;
int FpsMonitor::_currentFps = 60;
double FpsMonitor::_lastUpdateAverage = 0.0;
float FpsMonitor::_updateAverageInterval = kDefaultAverageInterval;
// Seconds between samples: 5 / 50 = 0.1 by default.
float FpsMonitor::_averageStep = kDefaultAverageInterval / kSamplesPerWindow;
int FpsMonitor::_hardCalcsCount = 0;
std::vector<std::string> FpsMonitor::_watchKeys;
std::vector<std::string> FpsMonitor::_watchList;
std::array<float, FpsMonitor::kSamplesPerWindow> FpsMonitor::_fpsStamps{};
int FpsMonitor::_fpsStampIndex = 0;
int FpsMonitor::_hour = 0;
int FpsMonitor::_min = 0;
int FpsMonitor::_sec = 0;
float FpsMonitor::_averageFps = 0.0f;
int FpsMonitor::_criticalWindows = 0;

engine::Event<float>& FpsMonitor::EventCriticalFpsReached() {
    static engine::Event<float> event;
    return event;
}

void FpsMonitor::Execute() {
    if (const engine::Time* time = Loom::Core::LoomEngine::GetTime()) {
        Execute(*time);
    }
}

void FpsMonitor::Execute(const engine::Time& time) {
    _counter.Update(time.UnscaledDeltaTime());
    const double gameTime = time.TimeSinceStart();
    // This timer comes before the heavy-work check, so the shown rate and time go on refreshing
    // during a load.
    if (gameTime - _lastUpdate >= UpdateInterval) {
        RefreshRate();
        RefreshTime(time.RealtimeSinceStartup());
        _lastUpdate = gameTime;
    }
    // Samples already in the window are kept; once the count is back at zero the window carries on
    // from the same index.
    if (_hardCalcsCount != 0) {
        return;
    }
    if (gameTime - _lastUpdateAverage >= _averageStep) {
        TakeSample(gameTime);
    }
}

// Takes at most one sample a frame. With a step of 0.1 s and frames of 0.3 s, a window of 50
// samples therefore lasts about 15 s instead of 5.
void FpsMonitor::TakeSample(double gameTime) {
    RefreshRate();
    _lastUpdateAverage = gameTime;
    _fpsStamps[static_cast<std::size_t>(_fpsStampIndex)] = _counter.Fps();
    if (++_fpsStampIndex < kSamplesPerWindow) {
        return;
    }
    // The index is rewound and the average stored before the event is raised, so a handler sees
    // the finished window and may restart sampling itself.
    _fpsStampIndex = 0;
    float sum = 0.0f;
    for (float sample : _fpsStamps) {
        sum += sample;
    }
    _averageFps = sum / kSamplesPerWindow;
    if (_averageFps <= CriticalFps) {
        ++_criticalWindows;
        EventCriticalFpsReached().Raise(_averageFps);
    }
}

int FpsMonitor::RoundedRate(float fps) {
    // nearbyint rounds halfway cases to even under the default rounding mode.
    const float rounded = std::nearbyint(fps);
    // Written as a negated comparison so that NaN, which fails every ordering test, also gives 0.
    if (!(rounded >= 0.0f)) {
        return 0;
    }
    // The clamp must precede the cast: a zero frame time makes the rate infinite, and converting
    // infinity to int is undefined. Infinity comes out as 499.
    return static_cast<int>(std::min(rounded, static_cast<float>(kLargestShownRate)));
}

void FpsMonitor::RefreshRate() {
    _currentFps = RoundedRate(_counter.Fps());
}

void FpsMonitor::RefreshTime(double realtime) {
    const double elapsed = realtime - _timeOffset;
    // For 3725.5 s elapsed: hour 1, minute 62 - 60 = 2, second floor(3725.5 - 3720) = 5.
    _hour = static_cast<int>(std::floor(elapsed / 3600.0));
    _min = static_cast<int>(std::floor(elapsed / 60.0)) - _hour * 60;
    _sec = static_cast<int>(std::floor(elapsed - (_hour * 60.0 + _min) * 60.0));
}

void FpsMonitor::SetUpdateAverageFpsInterval(float interval) {
    _updateAverageInterval = interval;
    if (const engine::Time* time = Loom::Core::LoomEngine::GetTime()) {
        _lastUpdateAverage = time->TimeSinceStart();
    }
    // Rewinding the index is enough to drop the partial window, since all 50 slots are overwritten
    // before the next sum. An interval of 10 then gives a step of 0.2 s.
    _fpsStampIndex = 0;
    _averageStep = interval / kSamplesPerWindow;
}

void FpsMonitor::BeginHardCalculations() {
    ++_hardCalcsCount;
}

void FpsMonitor::EndHardCalculations() {
    if (_hardCalcsCount > 0) {
        --_hardCalcsCount;
    }
}

void FpsMonitor::ResetTime() {
    const engine::Time* time = Loom::Core::LoomEngine::GetTime();
    _timeOffset = time != nullptr ? time->RealtimeSinceStartup() : 0.0;
}

void FpsMonitor::Watch(std::string_view key, std::string_view value) {
    // Keys and values are parallel vectors matched by index, so both must change together. A
    // repeated key replaces its value in place and keeps its position.
    const auto found = std::find(_watchKeys.begin(), _watchKeys.end(), key);
    if (found != _watchKeys.end()) {
        _watchList[static_cast<std::size_t>(found - _watchKeys.begin())] = std::string(value);
        return;
    }
    _watchKeys.emplace_back(key);
    _watchList.emplace_back(value);
}

void FpsMonitor::Unwatch(std::string_view key) {
    const auto found = std::find(_watchKeys.begin(), _watchKeys.end(), key);
    if (found == _watchKeys.end()) {
        return;
    }
    // The value goes first because its index is computed from found, which erasing the key
    // invalidates.
    _watchList.erase(_watchList.begin() + (found - _watchKeys.begin()));
    _watchKeys.erase(found);
}

IHeavyWorkMonitor& FpsMonitor::HeavyWorkMonitor() {
    static FpsMonitorHeavyWork monitor;
    return monitor;
}

engine::Subscription FpsMonitor::RegisterDumpSection(engine::StateDumpSections& sections) {
    return sections.Register("fps", [] {
        return nlohmann::ordered_json{{"current", _currentFps},
                                      {"average", _averageFps},
                                      {"critical", CriticalFps},
                                      {"criticalWindows", _criticalWindows},
                                      {"heavyWork", _hardCalcsCount}};
    });
}

void FpsMonitor::Reset() {
    UpdateInterval = 0.2f;
    CriticalFps = 25.0f;
    _counter = LoomFpsCounter();
    _timeOffset = 0.0;
    _lastUpdate = 0.0;
    _currentFps = 60;
    _lastUpdateAverage = 0.0;
    _updateAverageInterval = kDefaultAverageInterval;
    _averageStep = kDefaultAverageInterval / kSamplesPerWindow;
    // Sections still open are forgotten; an End that arrives for one later finds zero and does
    // nothing, unless a new section has begun since.
    _hardCalcsCount = 0;
    _watchKeys.clear();
    _watchList.clear();
    _fpsStamps.fill(0.0f);
    _fpsStampIndex = 0;
    _hour = _min = _sec = 0;
    _averageFps = 0.0f;
    _criticalWindows = 0;
    EventCriticalFpsReached().Clear();
}

}  // namespace Tarnwick
