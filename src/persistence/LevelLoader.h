#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldList.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/events/SubscriptionToken.h"
#include "engine/runtime/ThreadPriority.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "engine/time/Stopwatch.h"

namespace engine {
class AsyncSceneOperation;
}

namespace Tarnwick {

class IHeavyWorkMonitor;

// Loads and unloads level scenes beside the boot scene, as routines that wait across frames, times
// each of them and remembers the last ten scenes loaded. Sits on the boot object next to the
// LevelManager, which is its only user; the routines run on this component.
class LevelLoader : public engine::Component {
public:
    static constexpr std::size_t kHistoryLength = 10;
    // The pause between an unload request and the start of the unload.
    static constexpr float kUnloadDelay = 0.1f;

    // --- settings (authored on the boot object) ---
    engine::ThreadPriority loadThreadPriority = engine::ThreadPriority::Normal;
    float delayAfterSceneLoading = 0.25f;

    // --- run-time state ---
    // Names of the scenes loaded, oldest first.
    std::vector<std::string> scenesHistory;

    // Each raised with the scene's name and the progress at that moment.
    engine::Event<std::string, float> EventBeginLoading;
    engine::Event<std::string, float> EventProcessLoading;
    engine::Event<std::string, float> EventFinishLoading;
    engine::Event<std::string, float> EventBeginUnloading;
    engine::Event<std::string, float> EventProcessUnloading;
    engine::Event<std::string, float> EventFinishUnloading;
    // Raised with the scene's name and what went wrong when a load fails; nothing was loaded, and
    // the request's callbacks are dropped.
    engine::Event<std::string, std::string> EventFailLoading;

    // The scene loaded last; empty after an unload.
    const std::string& CurrentScene() const { return _currentScene; }
    // From a completed load until the next unload completes.
    bool HasScene() const { return _hasScene; }

    // One-shot callbacks of a request: each runs once at its moment. A load that fails drops those
    // it has not run, so none of them fires on a later load.
    struct Callbacks {
        std::function<void()> beginLoading;
        std::function<void()> finishLoading;
        std::function<void()> beginUnloading;
        std::function<void()> finishUnloading;
    };

    // The loader takes one request at a time: one made while a load or unload runs is refused with
    // an error naming both scenes and changes nothing. Each returns whether it took the request;
    // finish callbacks and listeners of the finish events may make the next one.
    bool Load(std::string sceneName, Callbacks callbacks = {});
    // Unloads CurrentScene, then loads the next scene once the unload has finished.
    bool UnloadCurrentAndLoad(std::string nextScene, Callbacks callbacks = {});
    // From a request taken until its load has finished or failed.
    bool IsBusy() const;

    void AddToHistory(std::string sceneName);

    // Not owned; without a monitor nobody is told about the heavy work.
    void SetHeavyWorkMonitor(IHeavyWorkMonitor* monitor) { _heavyWork = monitor; }

    static void DeclareFields(engine::FieldList<LevelLoader>& fields);

    // The condition a script's `until LevelLoaded` waits for: HasScene().
    static constexpr std::string_view kLevelLoadedCondition = "LevelLoaded";

protected:
    void Awake() override;

private:
    engine::Routine AsyncLoading(std::string sceneName);
    engine::Routine AsyncUnloading(std::string sceneName);
    // Logs the refusal when a request is running; true when the loader is free for `request`.
    bool Accepts(std::string_view request) const;
    void TakeRequest(engine::Routine routine, std::string activity, Callbacks callbacks);
    void BeginHeavyWork();
    void EndHeavyWork();
    // Raises the event when the engine's progress moved since the last report.
    void ReportProgress(engine::Event<std::string, float>& event, const std::string& sceneName);
    // "; its navigation mesh ..." for the load's line when the scene built one; a failed build is
    // logged as an error.
    std::string NavMeshBuildText(const std::string& sceneName) const;
    void ReportProblems(const engine::AsyncSceneOperation& operation) const;

    std::string _currentScene;
    bool _hasScene = false;
    std::string _nextScene;
    float _progress = 0.0f;
    std::shared_ptr<engine::AsyncSceneOperation> _operation;
    engine::Stopwatch _stopwatch;
    engine::SubscriptionToken _pendingLoad;
    IHeavyWorkMonitor* _heavyWork = nullptr;
    engine::Subscription _levelLoadedCondition;

    // What the request taken is doing ("loading `Level01`"); empty when the loader is free.
    std::string _activity;
    // The routine of the request; a host deactivated meanwhile stops it, and the loader is free again.
    engine::RoutineHandle _routine;
    Callbacks _callbacks;
};

}  // namespace Tarnwick
