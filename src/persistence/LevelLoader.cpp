#include "persistence/LevelLoader.h"

#include <fmt/format.h>
#include <utility>

#include "engine/content/ContentReport.h"
#include "engine/events/OneShot.h"
#include "engine/math/Scalars.h"
#include "engine/runtime/AsyncSceneOperation.h"
#include "engine/runtime/Engine.h"
#include "framework/log/A.h"
#include "persistence/IHeavyWorkMonitor.h"

namespace Tarnwick {

namespace {
constexpr std::string_view kSender = "[LevelLoader]";
}  // namespace

void LevelLoader::DeclareFields(engine::FieldList<LevelLoader>& fields) {
    fields.Add("loadThreadPriority", &LevelLoader::loadThreadPriority);
    fields.Add("delayAfterSceneLoading", &LevelLoader::delayAfterSceneLoading);
}

void LevelLoader::Awake() {
    if (engine::Engine* engine = GetEngine()) {
        _levelLoadedCondition =
            engine->Conditions().Register(std::string(kLevelLoadedCondition), [this] { return _hasScene; });
    }
}

void LevelLoader::UnloadCurrentAndLoad(std::string nextScene) {
    _nextScene = std::move(nextScene);
    // A second request before the first unload ends replaces the pending load instead of adding one.
    EventFinishUnloading.Unsubscribe(_pendingLoad);
    _pendingLoad = EventFinishUnloading.Subscribe([this](const std::string&, float) {
        EventFinishUnloading.Unsubscribe(_pendingLoad);
        _pendingLoad = {};
        StartRoutine(AsyncLoading(_nextScene));
    });
    StartRoutine(AsyncUnloading(_currentScene));
}

engine::Routine LevelLoader::AsyncLoading(std::string sceneName) {
    BeginHeavyWork();
    Loom::A::Verbose("Start loading `" + sceneName + "` scene.", kSender);
    _stopwatch.Restart();

    _progress = 0.0f;
    engine::OneShot::RunOnce(_beginLoadingCallback);
    EventBeginLoading.Raise(sceneName, _progress);

    engine::SceneLoading& loading = GetEngine()->Loading();
    loading.SetBackgroundLoadingPriority(loadThreadPriority);
    _operation = loading.LoadSceneAsync(sceneName);
    _operation->SetAllowSceneActivation(false);
    while (!_operation->IsDone()) {
        ReportProgress(EventProcessLoading, sceneName);
        if (_operation->Progress() >= engine::AsyncSceneOperation::kBuiltProgress) {
            _operation->SetAllowSceneActivation(true);
        }
        co_await engine::WaitFrame{};
    }
    ReportProblems(*_operation);
    if (!_operation->Failure().empty()) {
        // Nothing was loaded, so nothing may act as if it were: no history, no finish callback.
        EndHeavyWork();
        co_return;
    }
    co_await engine::WaitSeconds{delayAfterSceneLoading};

    _progress = 1.0f;
    EventProcessLoading.Raise(sceneName, _progress);
    _currentScene = sceneName;
    _hasScene = true;
    AddToHistory(sceneName);

    _stopwatch.Stop();
    Loom::A::Verbose(
        fmt::format("Scene `{0}` loaded in {1} ms.", sceneName, _stopwatch.ElapsedMilliseconds()), kSender);

    EventFinishLoading.Raise(_currentScene, _progress);
    engine::OneShot::RunOnce(_finishLoadingCallback);
    EndHeavyWork();
}

engine::Routine LevelLoader::AsyncUnloading(std::string sceneName) {
    BeginHeavyWork();
    Loom::A::Verbose("Start unloading `" + sceneName + "` scene.", kSender);
    _stopwatch.Restart();
    co_await engine::WaitSeconds{kUnloadDelay};

    _progress = 0.0f;
    engine::OneShot::RunOnce(_beginUnloadingCallback);
    EventBeginUnloading.Raise(sceneName, _progress);

    engine::SceneLoading& loading = GetEngine()->Loading();
    loading.SetBackgroundLoadingPriority(loadThreadPriority);
    _operation = loading.UnloadSceneAsync(sceneName);
    while (!_operation->IsDone()) {
        ReportProgress(EventProcessUnloading, sceneName);
        co_await engine::WaitFrame{};
    }
    ReportProblems(*_operation);

    _progress = 1.0f;
    EventProcessUnloading.Raise(sceneName, _progress);
    _hasScene = false;
    _currentScene.clear();
    _stopwatch.Stop();
    Loom::A::Verbose(
        fmt::format("Scene `{0}` unloaded in {1}ms.", sceneName, _stopwatch.ElapsedMilliseconds()), kSender);

    // Named after the history's last scene, as listeners expect; this is what starts a pending load.
    EventFinishUnloading.Raise(scenesHistory.empty() ? std::string() : scenesHistory.back(), _progress);
    engine::OneShot::RunOnce(_finishUnloadingCallback);
    EndHeavyWork();
}

void LevelLoader::AddToHistory(std::string sceneName) {
    scenesHistory.push_back(std::move(sceneName));
    if (scenesHistory.size() > kHistoryLength) {
        scenesHistory.erase(scenesHistory.begin());
    }
}

void LevelLoader::BeginHeavyWork() {
    if (_heavyWork != nullptr) {
        _heavyWork->BeginHardCalculations();
    }
}

void LevelLoader::EndHeavyWork() {
    if (_heavyWork != nullptr) {
        _heavyWork->EndHardCalculations();
    }
}

void LevelLoader::ReportProgress(engine::Event<std::string, float>& event, const std::string& sceneName) {
    const float progress = _operation->Progress();
    if (engine::Scalars::Approximately(progress, _progress)) {
        return;
    }
    _progress = progress;
    event.Raise(sceneName, _progress);
}

// The engine only returns what went wrong; saying it is the game's job.
void LevelLoader::ReportProblems(const engine::AsyncSceneOperation& operation) const {
    if (!operation.Failure().empty()) {
        Loom::A::Error(operation.Failure(), kSender);
    }
    for (const engine::ContentProblem& problem : operation.Report().Problems()) {
        if (problem.Severity == engine::ContentSeverity::Warning) {
            Loom::A::Warning(problem.Format(), kSender);
        } else {
            Loom::A::Error(problem.Format(), kSender);
        }
    }
}

}  // namespace Tarnwick
