#include "engine/runtime/Engine.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/ui/PointerEventSystem.h"

namespace engine {

namespace {
// A frame may be long (time scale 3, a slow machine); beyond this many steps the simulation slows
// down instead of spiralling.
constexpr int kMaxFixedStepsPerFrame = 64;
}  // namespace

Engine::Engine() : _scenes(*this), _loading(_scenes), _routines(_time) {
    _collected.reserve(256);
    _pendingDestroy.reserve(64);
    _releasing.reserve(64);
    _pausedSection =
        _dumpSections.Register("paused", [this] { return nlohmann::ordered_json(ApplicationPaused()); });
    _hapticsSection = _dumpSections.Register("haptics", [this] { return _haptics.RecordedCallsJson(); });
    _uiEvents = std::make_unique<PointerEventSystem>(_input, _scenes, *this);
    AddPhaseHook(FramePhase::Input, [this] { _uiEvents->ProcessInput(); });
    AddPhaseHook(FramePhase::AfterLate, [this] { _uiEvents->DeliverReleaseExits(); });
    _animation = std::make_unique<AnimationSystem>(_time);
    AddPhaseHook(FramePhase::Animation, [this] { _animation->Run(); });
    _physics = std::make_unique<PhysicsWorld>(*this);
    _navigation = std::make_unique<NavigationWorld>();
    _navSection = _dumpSections.Register("nav", [this] { return _navigation->DumpJson(); });
    AddPhaseHook(FramePhase::Navigation, [this] { _navigation->Update(_time.DeltaTime()); });
}

void Engine::SetApplicationPaused(bool paused) {
    const bool was = ApplicationPaused();
    _applicationPaused = paused;
    if (ApplicationPaused() != was) {
        _applicationPause.Raise(!was);
    }
}

void Engine::SetPlayerPaused(bool paused) {
    const bool was = ApplicationPaused();
    _playerPaused = paused;
    if (ApplicationPaused() != was) {
        _applicationPause.Raise(!was);
    }
}

Engine::~Engine() {
    Shutdown();
}

void Engine::AddPhaseHook(FramePhase phase, PhaseHook hook) {
    _hooks[static_cast<std::size_t>(phase)].push_back(std::move(hook));
}

void Engine::RunHooks(FramePhase phase) {
    for (auto& hook : _hooks[static_cast<std::size_t>(phase)]) {
        hook();
    }
}

void Engine::RunFrame(float unscaledDeltaTime) {
    const bool paused = ApplicationPaused();
    _step = "time";
    _time.BeginFrame(unscaledDeltaTime, paused);

    _step = "input";
    PollInput();
    RunHooks(FramePhase::Input);

    if (!paused) {
        RunSimulation();
    }

    _step = "late update";
    CollectComponents();
    CallCollected(Call::LateUpdate);
    _step = "release exits";
    RunHooks(FramePhase::AfterLate);

    _step = "release";
    ReleaseDestroyed();
    _step = "render";
    RunHooks(FramePhase::Render);
    _step = {};
}

// What holds while the application is paused: everything that moves the game on.
void Engine::RunSimulation() {
    _step = "fixed steps";
    RunFixedSteps();

    _step = "scene loading";
    _loading.Advance();
    _step = "start";
    CollectComponents();
    CallCollected(Call::Start);
    _step = "update";
    CallCollected(Call::Update);

    _step = "routines";
    _routines.ResumeReady();
    _step = "tweens";
    _tweens.Advance(_time.DeltaTime());

    _step = "navigation";
    RunHooks(FramePhase::Navigation);
    _step = "animation";
    RunHooks(FramePhase::Animation);
    _step = "collider sync";
    RunHooks(FramePhase::ColliderSync);
}

void Engine::PollInput() {
    // The size set before the first frame (the window's, --screen) is where the game starts, not a change.
    if (!_announcedScreenSize) {
        _announcedScreenSize = _input.ScreenSize();
    }
    _input.BeginFrame();
    if (_inputBackend != nullptr) {
        _inputBackend->Poll(_input);
    }
    if (_input.ScreenSize() != *_announcedScreenSize) {
        _announcedScreenSize = _input.ScreenSize();
        _screenSizeChanged.Raise(_input.ScreenSize());
    }
}

void Engine::RunFixedSteps() {
    const double step = _time.FixedDeltaTime();
    if (step <= 0.0) {
        return;
    }
    // With a 0.02 s step, 0.05 s of game time gives two steps and leaves 0.01 s for the next
    // frame.
    _fixedAccumulator += _time.DeltaTime();
    int steps = 0;
    // The small tolerance keeps 1/60 s frames with a 1/60 s step at exactly one step per frame.
    while (_fixedAccumulator + 1e-7 >= step && steps < kMaxFixedStepsPerFrame) {
        _fixedAccumulator -= step;
        ++steps;
        _time.SetInFixedStep(true);
        CollectComponents();
        CallCollected(Call::FixedUpdate);
        RunHooks(FramePhase::PhysicsStep);
        _time.SetInFixedStep(false);
    }
    // At the cap the rest is dropped: 64 steps of 0.02 s cover 1.28 s, so 2 s of game time loses
    // 0.72 s instead of burdening later frames.
    if (steps == kMaxFixedStepsPerFrame) {
        _fixedAccumulator = 0.0;
    }
}

void Engine::CollectComponents() {
    // ExecutionOrder is a property of a component's type, so a kept list stays sorted.
    if (!_collectedStale) {
        return;
    }
    _collectedStale = false;
    _collectedAllStarted = false;
    ++_collectionCount;
    _collected.clear();
    std::uint32_t sequence = 0;
    for (std::size_t s = 0; s < _scenes.SceneCount(); ++s) {
        const Scene& scene = _scenes.SceneAt(s);
        for (const auto& root : scene.Roots()) {
            CollectFrom(*root, sequence);
        }
    }
    OrderCollected();
    SplitCollectedByCall();
}

void Engine::SplitCollectedByCall() {
    constexpr std::uint8_t kBits[] = {Component::kFixedUpdate, Component::kUpdate, Component::kLateUpdate};
    for (std::size_t c = 0; c < _collectedFor.size(); ++c) {
        std::vector<Component*>& list = _collectedFor[c];
        list.clear();
        for (const Scheduled& entry : _collected) {
            if ((entry.component->_frameCalls & kBits[c]) != 0) {
                list.push_back(entry.component);
            }
        }
    }
}

// Execution orders take a handful of values (the bootstrap's, the default, the canvases'), so one
// stable pass per value costs far less than sorting the thousands of entries of a level each time a
// shot's effects come and go; many values fall back to the sort.
void Engine::OrderCollected() {
    constexpr std::size_t kMostPasses = 8;
    _collectedOrders.clear();
    for (const Scheduled& entry : _collected) {
        if (std::find(_collectedOrders.begin(), _collectedOrders.end(), entry.order) != _collectedOrders.end()) {
            continue;
        }
        if (_collectedOrders.size() == kMostPasses) {
            std::sort(_collected.begin(), _collected.end(), [](const Scheduled& a, const Scheduled& b) {
                return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
            });
            return;
        }
        _collectedOrders.push_back(entry.order);
    }
    if (_collectedOrders.size() < 2) {
        return;
    }
    std::sort(_collectedOrders.begin(), _collectedOrders.end());
    _collectedScratch.clear();
    for (const int order : _collectedOrders) {
        for (const Scheduled& entry : _collected) {
            if (entry.order == order) {
                _collectedScratch.push_back(entry);
            }
        }
    }
    _collected.swap(_collectedScratch);
}

void Engine::CollectFrom(Node& node, std::uint32_t& sequence) {
    if (!node.ActiveInHierarchy() || node.IsDestroyRequested()) {
        return;
    }
    for (const auto& component : node._components) {
        if (component->IsActiveAndEnabled()) {
            _collected.push_back({component->ExecutionOrder(), sequence++, component.get()});
        }
    }
    for (const auto& child : node._children) {
        CollectFrom(*child, sequence);
    }
}

void Engine::CallCollected(Call call) {
    if (call == Call::Start) {
        StartCollected();
        return;
    }
    const std::size_t index = call == Call::FixedUpdate ? 0 : call == Call::Update ? 1 : 2;
    const std::vector<Component*>& list = _collectedFor[index];
    // Components destroyed or disabled earlier in the walk are skipped; their memory stays valid
    // until the release step, so the pointers here cannot dangle.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component& component = *list[i];
        if (!component.IsActiveAndEnabled() || component.IsDestroyRequested() || !component._startCalled) {
            continue;
        }
        switch (call) {
            case Call::FixedUpdate:
                component.FixedUpdate();
                break;
            case Call::Update:
                component.Update();
                break;
            case Call::LateUpdate:
                component.LateUpdate();
                break;
            case Call::Start:
                break;
        }
    }
}

void Engine::StartCollected() {
    if (_collectedAllStarted) {
        return;
    }
    for (std::size_t i = 0; i < _collected.size(); ++i) {
        Component& component = *_collected[i].component;
        if (component.IsActiveAndEnabled() && !component.IsDestroyRequested() && !component._startCalled) {
            component.RunStart();
        }
    }
    // A component skipped in this walk was disabled or destroyed, which made the list stale; so
    // with the list unchanged, every component on it has started.
    _collectedAllStarted = !_collectedStale;
}

void Engine::QueueDestroy(Object& object) {
    _pendingDestroy.emplace_back(&object);
}

void Engine::ReleaseDestroyed() {
    if (!_pendingDestroy.empty()) {
        // The lists must not keep pointers to what is released now.
        InvalidateCollectedComponents();
    }
    // OnDestroy may destroy more objects; keep going until nothing is pending.
    while (!_pendingDestroy.empty()) {
        _releasing.swap(_pendingDestroy);
        for (auto& handle : _releasing) {
            Object* object = handle.Get();
            if (object == nullptr) {
                continue;
            }
            if (auto* node = dynamic_cast<Node*>(object)) {
                node->ReleaseComponents();
                std::unique_ptr<Node> owned = node->DetachFromOwner();
                owned.reset();
            } else if (auto* component = dynamic_cast<Component*>(object)) {
                Node& owner = component->GetNode();
                component->Release();
                owner.RemoveComponent(*component);
            }
        }
        _releasing.clear();
    }
    _scenes.ReleaseUnloadedScenes();
}

void Engine::Shutdown() {
    // No frame follows, so destroyed objects are released here directly. The destructor calls this
    // too, so it must tolerate a second run.
    _tweens.CancelAll();
    _loading.CancelAll();
    _scenes.DestroyAll();
    ReleaseDestroyed();
}

}  // namespace engine
