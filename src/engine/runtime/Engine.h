#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <optional>

#include "engine/automation/ConditionRegistry.h"
#include "engine/automation/DeveloperActions.h"
#include "engine/automation/StateDumpSections.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/input/Input.h"
#include "engine/input/InputBackend.h"
#include "engine/haptics/Haptics.h"
#include "engine/runtime/FramePhase.h"
#include "engine/runtime/SceneLoading.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenRunner.h"

namespace engine {

class AnimationSystem;
class Component;
class KeyValueStore;
class NavigationWorld;
class RuntimeContent;
class PointerEventSystem;
class PhysicsWorld;

// The runtime: time, input, scenes, routines and tweens, and the frame loop that drives them; the
// platform's haptics and application events; the registration points of automation.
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
    // The UI's pointer events, run in the Input and AfterLate phases.
    PointerEventSystem& UiEvents() { return *_uiEvents; }
    // The animators and rig builders, run in the Animation phase.
    AnimationSystem& Animation() { return *_animation; }
    // Colliders, bodies and ray casts, synced in the ColliderSync phase and stepped in PhysicsStep.
    PhysicsWorld& Physics() { return *_physics; }
    // The level's navigation mesh and its crowd of agents, stepped in the Navigation phase.
    NavigationWorld& Navigation() { return *_navigation; }

    void SetInputBackend(InputBackend* backend) { _inputBackend = backend; }
    // The persistent key-value storage the program opened; null in tests that need none.
    KeyValueStore* Storage() const { return _storage; }
    void SetStorage(KeyValueStore* storage) { _storage = storage; }
    Haptics& GetHaptics() { return _haptics; }
    const Haptics& GetHaptics() const { return _haptics; }

    // The application goes to the background (true: the window lost focus or was minimised, a
    // script said `pause on`) or comes back (false), or the player paused the game (its pause
    // screen). Raised on changes of either held, only. While paused, game time, fixed steps, scene
    // loading, Update, routines, tweens, navigation and animation hold; input, the UI's events, the
    // layout (LateUpdate) and drawing go on, so a pause screen can be used.
    Event<bool>& ApplicationPause() { return _applicationPause; }
    bool ApplicationPaused() const { return _applicationPaused || _playerPaused; }
    void SetApplicationPaused(bool paused);
    bool PlayerPaused() const { return _playerPaused; }
    void SetPlayerPaused(bool paused);
    // The game asks the program to end (its quit button); the program stops after this frame.
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }
    // Raised in the input step of a frame in which the screen size changed (the window was
    // resized, a script said `screen W H`), with the new size in pixels.
    Event<glm::ivec2>& ScreenSizeChanged() { return _screenSizeChanged; }

    // Named conditions for a script's `until`, and the sections of the state dump: subsystems
    // register their own and keep the returned subscription for as long as they exist.
    ConditionRegistry& Conditions() { return _conditions; }
    const ConditionRegistry& Conditions() const { return _conditions; }
    StateDumpSections& DumpSections() { return _dumpSections; }
    const StateDumpSections& DumpSections() const { return _dumpSections; }
    // The developer aids a script names as commands ("next-stage").
    DeveloperActions& Actions() { return _actions; }
    const DeveloperActions& Actions() const { return _actions; }

    // The content the program read and checked (template copies, settings, records); null in tests
    // that need none.
    const RuntimeContent* Content() const { return _content; }
    void SetContent(const RuntimeContent* content) { _content = content; }
    // The program's data directory, where services keep their files beside save.db (the analytics
    // outbox, the user's settings); empty in tests that need none.
    const std::filesystem::path& DataFolder() const { return _dataFolder; }
    void SetDataFolder(std::filesystem::path folder) { _dataFolder = std::move(folder); }
    using PhaseHook = std::function<void()>;
    void AddPhaseHook(FramePhase phase, PhaseHook hook);

    // One frame, in this order:
    //  1. time advances; input: the backend's events, then the Input hooks (UI pointer events)
    //  2. fixed steps as the accumulated game time calls for them: FixedUpdate, then PhysicsStep hooks
    //  3. scene loads and unloads advance (a scene activated now is started and updated this frame);
    //     Start of components that have not started, then Update (lower ExecutionOrder first, so
    //     the game's bootstrap runs before every other component)
    //  4. routines resume; 5. tweens advance in game time
    //  6. Navigation hooks (agents walk); Animation hooks; 7. ColliderSync hooks
    //  8. LateUpdate (after-frame work), then the AfterLate hooks (the UI's release exits)
    //  9. objects destroyed during the frame are released (OnDisable, OnDestroy), unloaded scenes go
    // 10. Render hooks
    void RunFrame(float unscaledDeltaTime);
    // The step of the frame running now ("update", "routines", ...), empty between frames; it stays
    // on the step an exception escaped from, so the program can say what the frame was doing.
    std::string_view RunningStep() const { return _step; }

    // Called by Node and Component; released in step 9.
    void QueueDestroy(Object& object);
    // Called by nodes, components and scenes when the set of active components may have changed;
    // the ordered lists are collected again before the next phase walks them.
    void InvalidateCollectedComponents() { _collectedStale = true; }
    // Called when nodes already in the hierarchy moved (a new parent, place among siblings or
    // scene), which changes the order of what is below them.
    void HierarchyReordered() {
        _collectedStale = true;
        ++_hierarchyVersion;
    }
    // Changes whenever nodes already in the hierarchy moved, so that others who keep what they found
    // in it in hierarchy order (the UI's canvases) know when to look again; what comes and goes
    // (added, activated, enabled, destroyed) they hear of from their own components.
    std::uint64_t HierarchyVersion() const { return _hierarchyVersion; }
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
    void RunSimulation();
    void PollInput();
    void RunFixedSteps();
    void CollectComponents();
    // Puts the collected entries, which are in hierarchy order, in execution order, ties kept.
    void OrderCollected();
    void CollectFrom(Node& node, std::uint32_t& sequence);
    void SplitCollectedByCall();
    void CallCollected(Call call);
    void StartCollected();
    void ReleaseDestroyed();

    Time _time;
    Input _input;
    InputBackend* _inputBackend = nullptr;
    KeyValueStore* _storage = nullptr;
    const RuntimeContent* _content = nullptr;
    std::filesystem::path _dataFolder;
    SceneManager _scenes;
    SceneLoading _loading;
    RoutineScheduler _routines;
    TweenRunner _tweens;
    Haptics _haptics{_time};
    Event<bool> _applicationPause;
    bool _applicationPaused = false;
    bool _playerPaused = false;
    bool _quitRequested = false;
    Event<glm::ivec2> _screenSizeChanged;
    std::optional<glm::ivec2> _announcedScreenSize;
    ConditionRegistry _conditions;
    StateDumpSections _dumpSections;
    DeveloperActions _actions;
    Subscription _pausedSection;
    Subscription _hapticsSection;
    std::unique_ptr<PointerEventSystem> _uiEvents;
    std::unique_ptr<AnimationSystem> _animation;
    std::unique_ptr<NavigationWorld> _navigation;
    Subscription _navSection;
    std::array<std::vector<PhaseHook>, static_cast<std::size_t>(FramePhase::Count)> _hooks;
    // Every active and enabled component in call order, kept between frames until invalidated.
    std::vector<Scheduled> _collected;
    // The same entries, in the same order, kept for each per-frame call: only the components whose
    // type has a body for it (Component::FrameCallsOf). Rebuilt with the list.
    std::array<std::vector<Component*>, 3> _collectedFor;
    std::vector<Scheduled> _collectedScratch;
    std::vector<int> _collectedOrders;
    bool _collectedStale = true;
    std::uint64_t _hierarchyVersion = 0;
    bool _collectedAllStarted = false;
    std::size_t _collectionCount = 0;
    std::vector<Handle<Object>> _pendingDestroy;
    std::vector<Handle<Object>> _releasing;
    double _fixedAccumulator = 0.0;
    std::string_view _step;
    std::unique_ptr<PhysicsWorld> _physics;
};

}  // namespace engine
