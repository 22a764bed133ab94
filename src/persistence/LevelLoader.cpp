/*
 * Loads and unloads level scenes in routines, one request at a time, and tells listeners of each
 * stage through events and the request's one-shot callbacks. Load runs AsyncLoading directly;
 * UnloadCurrentAndLoad runs AsyncUnloading, whose finish event starts AsyncLoading for the scene
 * kept in _nextScene. Both routines work on the same _operation, _progress, _stopwatch and
 * _callbacks, which is why Accepts turns a request away while another is under way.
 */
#include "persistence/LevelLoader.h"

#include <fmt/format.h>
#include <utility>

#include "engine/content/ContentReport.h"
#include "engine/events/OneShot.h"
#include "engine/math/Scalars.h"
#include "engine/nav/NavigationWorld.h"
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
    fields.Add("delayAfterSceneLoading", &LevelLoader::delayAfterSceneLoading).Range(0, 30, "seconds");
}

void LevelLoader::Awake() {
    if (engine::Engine* engine = GetEngine()) {
        // Holds from the end of a successful load, after its extra delay, until an unload
        // completes.
        _levelLoadedCondition =
            engine->Conditions().Register(std::string(kLevelLoadedCondition), [this] { return _hasScene; });
    }
}

bool LevelLoader::Load(std::string sceneName, Callbacks callbacks) {
    if (!Accepts(sceneName)) {
        return false;
    }
    // Built before the call below, which moves sceneName away.
    std::string activity = fmt::format("loading `{}`", sceneName);
    TakeRequest(AsyncLoading(std::move(sceneName)), std::move(activity), std::move(callbacks));
    return true;
}

bool LevelLoader::UnloadCurrentAndLoad(std::string nextScene, Callbacks callbacks) {
    if (!Accepts(nextScene)) {
        return false;
    }
    _nextScene = std::move(nextScene);
    // A chain whose unload was stopped (its host deactivated) must not start its load later.
    EventFinishUnloading.Unsubscribe(_pendingLoad);
    _pendingLoad = EventFinishUnloading.Subscribe([this](const std::string&, float) {
        // Unsubscribes itself first, so that one request starts one load and a later unload does
        // not repeat it.
        EventFinishUnloading.Unsubscribe(_pendingLoad);
        _pendingLoad = {};
        _activity = fmt::format("loading `{}`", _nextScene);
        // Started directly and not through TakeRequest, which would replace _callbacks: the
        // callbacks given to UnloadCurrentAndLoad serve the whole chain, so their loading half is
        // still to run.
        _routine = StartRoutine(AsyncLoading(_nextScene));
    });
    std::string activity = fmt::format("unloading `{}` to load `{}`", _currentScene, _nextScene);
    TakeRequest(AsyncUnloading(_currentScene), std::move(activity), std::move(callbacks));
    return true;
}

bool LevelLoader::IsBusy() const {
    // Both parts are needed. The text is cleared while AsyncLoading is still running, to free the
    // loader for its finish listeners, and a routine that was stopped midway leaves its text
    // behind but must not block the next request.
    return !_activity.empty() && _routine.IsRunning();
}

bool LevelLoader::Accepts(std::string_view request) const {
    if (!IsBusy()) {
        return true;
    }
    Loom::A::Error(fmt::format("Cannot take the request for `{}`: the loader is still {} and takes one "
                               "request at a time.",
                               request, _activity),
                   kSender);
    return false;
}

void LevelLoader::TakeRequest(engine::Routine routine, std::string activity, Callbacks callbacks) {
    // The text and callbacks are in place before the routine starts, because AsyncLoading uses
    // beginLoading ahead of its first wait.
    _activity = std::move(activity);
    _callbacks = std::move(callbacks);
    _routine = StartRoutine(std::move(routine));
}

// The name is taken by value, so the coroutine keeps its own copy across the waits, whatever
// happens to the caller's string or to _nextScene.
engine::Routine LevelLoader::AsyncLoading(std::string sceneName) {
    BeginHeavyWork();
    Loom::A::Verbose("Start loading `" + sceneName + "` scene.", kSender);
    _stopwatch.Restart();

    _progress = 0.0f;
    engine::OneShot::RunOnce(_callbacks.beginLoading);
    EventBeginLoading.Raise(sceneName, _progress);

    engine::SceneLoading& loading = GetEngine()->Loading();
    loading.SetBackgroundLoadingPriority(loadThreadPriority);
    _operation = loading.LoadSceneAsync(sceneName);
    // Activation is held back until the progress reaches kBuiltProgress; the loop below then
    // allows it and keeps waiting until the operation is done.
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
        // Nothing was loaded, so nothing may act as if it were: no history, and no callback of this
        // request may fire on a later load.
        _callbacks = {};
        _activity.clear();
        EventFailLoading.Raise(sceneName, _operation->Failure());
        EndHeavyWork();
        co_return;
    }
    // _hasScene is still false during this wait, so the level-loaded condition does not hold yet.
    // The stopwatch keeps running, so the logged time includes the delay.
    co_await engine::WaitSeconds{delayAfterSceneLoading};

    _progress = 1.0f;
    EventProcessLoading.Raise(sceneName, _progress);
    _currentScene = sceneName;
    _hasScene = true;
    AddToHistory(sceneName);

    _stopwatch.Stop();
    Loom::A::Verbose(fmt::format("Scene `{0}` loaded in {1} ms{2}.", sceneName,
                                 _stopwatch.ElapsedMilliseconds(), NavMeshBuildText(sceneName)),
                     kSender);

    // The loader is free before anyone hears of the finish, so the next request may come from there;
    // this request's callback is taken first, so the next one's cannot run in its place.
    std::function<void()> finished = std::exchange(_callbacks.finishLoading, nullptr);
    _activity.clear();
    EventFinishLoading.Raise(_currentScene, _progress);
    engine::OneShot::RunOnce(finished);
    EndHeavyWork();
}

engine::Routine LevelLoader::AsyncUnloading(std::string sceneName) {
    BeginHeavyWork();
    Loom::A::Verbose("Start unloading `" + sceneName + "` scene.", kSender);
    // Restarted before the delay, so the logged time includes kUnloadDelay.
    _stopwatch.Restart();
    co_await engine::WaitSeconds{kUnloadDelay};

    _progress = 0.0f;
    engine::OneShot::RunOnce(_callbacks.beginUnloading);
    EventBeginUnloading.Raise(sceneName, _progress);

    engine::SceneLoading& loading = GetEngine()->Loading();
    loading.SetBackgroundLoadingPriority(loadThreadPriority);
    _operation = loading.UnloadSceneAsync(sceneName);
    while (!_operation->IsDone()) {
        ReportProgress(EventProcessUnloading, sceneName);
        co_await engine::WaitFrame{};
    }
    // A failure is only logged here, unlike in AsyncLoading: the finish event still follows, and
    // with it the chained load.
    ReportProblems(*_operation);

    _progress = 1.0f;
    EventProcessUnloading.Raise(sceneName, _progress);
    // Cleared before the finish event, so its listeners and the load it starts find no current
    // scene.
    _hasScene = false;
    _currentScene.clear();
    _stopwatch.Stop();
    Loom::A::Verbose(
        fmt::format("Scene `{0}` unloaded in {1}ms.", sceneName, _stopwatch.ElapsedMilliseconds()), kSender);

    // Named after the history's last scene, as listeners expect; this is what starts a pending load.
    EventFinishUnloading.Raise(scenesHistory.empty() ? std::string() : scenesHistory.back(), _progress);
    engine::OneShot::RunOnce(_callbacks.finishUnloading);
    EndHeavyWork();
}

void LevelLoader::AddToHistory(std::string sceneName) {
    scenesHistory.push_back(std::move(sceneName));
    // One scene is added per call, so dropping the oldest one is enough to keep the limit. A scene
    // loaded twice is listed twice.
    if (scenesHistory.size() > kHistoryLength) {
        scenesHistory.erase(scenesHistory.begin());
    }
}

// The monitor is optional. Each way out of the two routines, the failed load included, calls
// EndHeavyWork to match this; a new early return must do the same.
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
    // Raises the event only on a change: readings of 0, 0.3, 0.3 and 0.6 after a start at 0 give
    // two events, for 0.3 and 0.6.
    if (engine::Scalars::Approximately(progress, _progress)) {
        return;
    }
    _progress = progress;
    event.Raise(sceneName, _progress);
}

// The engine only returns what went wrong; saying it is the game's job.
std::string LevelLoader::NavMeshBuildText(const std::string& sceneName) const {
    const auto& build = GetEngine()->Navigation().LastBuild();
    // The last build may belong to another scene, and its figures must not appear in this scene's
    // message.
    if (!build || build->scene != sceneName) {
        return {};
    }
    if (!build->problem.empty()) {
        Loom::A::Error(fmt::format("Scene `{0}` has no navigation mesh: {1}.", sceneName, build->problem),
                       kSender);
        return {};
    }
    // Begins with a semicolon because it is appended to the "loaded in" message; the other paths
    // return an empty string, which leaves that message unchanged.
    return fmt::format("; its navigation mesh of {0} polygons was built in {1} ms", build->polygons,
                       build->milliseconds);
}

void LevelLoader::ReportProblems(const engine::AsyncSceneOperation& operation) const {
    if (!operation.Failure().empty()) {
        Loom::A::Error(operation.Failure(), kSender);
    }
    for (const engine::ContentProblem& problem : operation.Report().Problems()) {
        // Any severity other than Warning is logged as an error.
        if (problem.Severity == engine::ContentSeverity::Warning) {
            Loom::A::Warning(problem.Format(), kSender);
        } else {
            Loom::A::Error(problem.Format(), kSender);
        }
    }
}

}  // namespace Tarnwick
