/*
 * Moves a component through its lifecycle by comparing what its node, scene and enabled flag call
 * for with what has already been called. Enabling, and the node's own changes, go through
 * SyncLifecycle; destruction only marks and queues the component, and Release makes the closing
 * calls later.
 */
#include "engine/scene/Component.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

// Only the enabled flag is carried over. The node and the lifecycle flags keep their defaults, so
// a copy gets its own Awake, OnEnable and Start.
Component::Component(const Component& other) : Object(other), _enabled(other._enabled) {}

Component::~Component() = default;

Engine* Component::GetEngine() const {
    if (_node == nullptr) {
        return nullptr;
    }
    Scene* scene = _node->GetScene();
    return scene != nullptr ? scene->GetEngine() : nullptr;
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    SyncLifecycle();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    Engine* engine = GetEngine();
    if (engine == nullptr || !_node->ActiveInHierarchy() || IsDestroyRequested()) {
        return {};
    }
    return engine->Routines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (Engine* engine = GetEngine()) {
        engine->Routines().StopAll(*this);
    }
}

void Component::StopAllTweens() {
    if (Engine* engine = GetEngine()) {
        engine->Tweens().StopAll(*this);
    }
}

void Component::Destroy() {
    if (IsDestroyRequested()) {
        return;
    }
    MarkDestroyRequested();
    StopAllRoutines();
    StopAllTweens();
    if (Engine* engine = GetEngine()) {
        engine->InvalidateCollectedComponents();
        engine->QueueDestroy(*this);
    }
}

// Each flag is set before its callback, so a callback that re-enters here does not run the same
// call twice. Liveness is asked again after Awake, which may have deactivated the node or
// destroyed the component.
void Component::SyncLifecycle() {
    auto isLive = [this] {
        return _node != nullptr && _node->IsLive() && _node->ActiveInHierarchy() && !IsDestroyRequested();
    };
    if (isLive() && !_awakeCalled) {
        _awakeCalled = true;
        Awake();
    }
    const bool live = isLive();
    const bool shouldBeEnabled = live && _enabled;
    if (shouldBeEnabled && !_onEnableCalled) {
        SetActiveAndEnabled(true);
        OnEnable();
    } else if (!shouldBeEnabled && _onEnableCalled) {
        SetActiveAndEnabled(false);
        OnDisable();
    }
    // Disabling alone does not stop routines and tweens; they stop when the node goes inactive or
    // the component is destroyed.
    if (!live && _awakeCalled) {
        StopAllRoutines();
        StopAllTweens();
    }
}

void Component::SetActiveAndEnabled(bool activeAndEnabled) {
    _onEnableCalled = activeAndEnabled;
    // The engine calls only active and enabled components, from lists it keeps between frames.
    if (Engine* engine = GetEngine()) {
        engine->InvalidateCollectedComponents();
    }
}

void Component::RunStart() {
    _startCalled = true;
    Start();
}

void Component::Release() {
    StopAllRoutines();
    StopAllTweens();
    if (_onEnableCalled) {
        SetActiveAndEnabled(false);
        OnDisable();
    }
    // A component that never had Awake gets no OnDestroy, and clearing the flag keeps a second
    // Release from repeating it.
    if (_awakeCalled) {
        _awakeCalled = false;
        OnDestroy();
    }
}

}  // namespace engine
