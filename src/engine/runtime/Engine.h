#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputBackend.h"
#include "engine/runtime/FramePhase.h"
#include "engine/runtime/SceneLoading.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

class Component;
class KeyValueStore;

// The runtime: time, input, scenes, routines and tweens, and the frame loop that drives them.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    Input& GetInput() { return _input; }
    SceneManager& Scenes() { return _scenes; }
    const SceneManager& Scenes() const { return _scenes; }
    // Asynchronous scene loads and unloads by name, and the build list they go through.
    SceneLoading& Loading() { return _loading; }
    const SceneLoading& Loading() const { return _loading; }
    RoutineScheduler& Routines() { return _routines; }
    TweenRunner& Tweens() { return _tweens; }

    void SetInputBackend(InputBackend* backend) { _inputBackend = backend; }
    // The persistent key-value storage the program opened; null in tests that need none.
    KeyValueStore* Storage() const { return _storage; }
    void SetStorage(KeyValueStore* storage) { _storage = storage; }
    using PhaseHook = std::function<void()>;
    void AddPhaseHook(FramePhase phase, PhaseHook hook);

    // One frame, in this order:
    //  1. time advances; input: the backend's events, then the Input hooks (UI pointer events)
    //  2. fixed steps as the accumulated game time calls for them: FixedUpdate, then PhysicsStep hooks
    //  3. scene loads and unloads advance (a scene activated now is started and updated this frame);
    //     Start of components that have not started, then Update (lower ExecutionOrder first, so
    //     the game's bootstrap runs before every other component)
    //  4. routines resume; 5. tweens advance in game time
    //  6. Animation hooks; 7. ColliderSync hooks
    //  8. LateUpdate (after-frame work)
    //  9. objects destroyed during the frame are released (OnDisable, OnDestroy), unloaded scenes go
    // 10. Render hooks
    void RunFrame(float unscaledDeltaTime);

    // Called by Node and Component; released in step 9.
    void QueueDestroy(Object& object);
    // Called by nodes, components and scenes when the set of active components or their hierarchy
    // order may have changed; the ordered lists are collected again before the next phase walks them.
    void InvalidateCollectedComponents() { _collectedStale = true; }
    // How many times the ordered lists were collected since the engine started: a steady scene keeps
    // its lists, so this stays put from frame to frame.
    std::size_t CollectionCount() const { return _collectionCount; }
    // Releases every scene and its objects with their OnDisable/OnDestroy calls.
    void Shutdown();

private:
    struct Scheduled {
        int order;
        std::uint32_t sequence;
        Component* component;
    };
    enum class Call { Start, FixedUpdate, Update, LateUpdate };

    void RunHooks(FramePhase phase);
    void RunFixedSteps();
    void CollectComponents();
    void CollectFrom(Node& node, std::uint32_t& sequence);
    void CallCollected(Call call);
    void ReleaseDestroyed();

    Time _time;
    Input _input;
    InputBackend* _inputBackend = nullptr;
    KeyValueStore* _storage = nullptr;
    SceneManager _scenes;
    SceneLoading _loading;
    RoutineScheduler _routines;
    TweenRunner _tweens;
    std::array<std::vector<PhaseHook>, static_cast<std::size_t>(FramePhase::Count)> _hooks;
    // Every active and enabled component in call order, kept between frames until invalidated.
    std::vector<Scheduled> _collected;
    bool _collectedStale = true;
    bool _collectedAllStarted = false;
    std::size_t _collectionCount = 0;
    std::vector<Handle<Object>> _pendingDestroy;
    std::vector<Handle<Object>> _releasing;
    double _fixedAccumulator = 0.0;
};

}  // namespace engine
