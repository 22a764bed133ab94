#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"

namespace engine {

class Engine;
class Node;
class ReferenceVisitor;

// Behaviour attached to a node. The engine calls the lifecycle operations in this order:
//   Awake      once, when the component is first in a loaded scene with its node active in hierarchy
//   OnEnable   after Awake, and each time it becomes active and enabled again
//   Start      once, in the update phase of the first frame in which it is active and enabled
//   FixedUpdate / Update / LateUpdate   every physics step / frame while active and enabled
//   OnDisable  when it stops being active and enabled (also before OnDestroy)
//   OnDestroy  once, when it is released at the end of the frame in which it was destroyed
// Components on nodes outside any scene (templates) receive none of these.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    Node& GetNode() const { return *_node; }
    Engine* GetEngine() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _onEnableCalled; }

    // Components with a lower value run earlier in every phase; ties keep hierarchy order.
    virtual int ExecutionOrder() const { return 0; }

    // Routines run on this component and stop when it is destroyed or its node is deactivated.
    // The routine runs at once up to its first wait. Returns an empty handle if the component is not
    // active (a routine on an inactive host would never run).
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    // Tweens hosted by this component (TweenRunner) stop with it in the same moments as its routines.
    void StopAllTweens();

    // Deferred like Node::Destroy: stops working now, released at the end of the frame.
    void Destroy();

    // Lets template copies point into the copy: report every handle to a node or component.
    // Types read from content need not override it: their declared fields are walked as well.
    virtual void VisitReferences(ReferenceVisitor&) {}

    // Set by the component registry for types with declared fields.
    using ReferenceWalker = void (*)(Component&, ReferenceVisitor&);
    void SetReferenceWalker(ReferenceWalker walker) { _referenceWalker = walker; }

    // The type's own name ("MeshRenderer"), taken from the class when the component was added; the
    // name content uses for it too. "Component" for one added without its type.
    std::string_view TypeName() const { return _typeName; }
    // Template copies are made only of copyable components: copy-constructible types, and types
    // that say how they are copied (TemplateCopy).
    bool IsCopyable() const { return _cloner != nullptr; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Engine;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    // The per-frame calls a type has its own body for, one bit each, so the frame's walks visit
    // only the components that do something in them. A type overrides a call when naming it through
    // the type gives something other than this class's empty body (an override that is not public
    // cannot even be named from here, which counts as one too).
    enum FrameCall : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kEveryFrameCall = 7 };
    template <class T>
    static constexpr std::uint8_t FrameCallsOf() {
        std::uint8_t calls = 0;
        if constexpr (!requires { &T::FixedUpdate; }) {
            calls |= kFixedUpdate;
        } else if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) {
            calls |= kFixedUpdate;
        }
        if constexpr (!requires { &T::Update; }) {
            calls |= kUpdate;
        } else if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) {
            calls |= kUpdate;
        }
        if constexpr (!requires { &T::LateUpdate; }) {
            calls |= kLateUpdate;
        } else if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) {
            calls |= kLateUpdate;
        }
        return calls;
    }

    // Brings the lifecycle in line with the node's state: Awake, OnEnable or OnDisable as needed.
    void SyncLifecycle();
    void SetActiveAndEnabled(bool activeAndEnabled);
    void RunStart();
    void Release();

    Node* _node = nullptr;
    Cloner _cloner = nullptr;
    std::string_view _typeName = "Component";
    ReferenceWalker _referenceWalker = nullptr;
    // A component added without its type may do anything.
    std::uint8_t _frameCalls = kEveryFrameCall;
    bool _enabled = true;
    bool _awakeCalled = false;
    bool _onEnableCalled = false;
    bool _startCalled = false;
};

}  // namespace engine
