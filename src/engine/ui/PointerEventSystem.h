#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

class Component;
class Engine;
class IPointerHandler;
class Input;
class Node;
class SceneManager;

// Turns the primary pointer into the UI's pointer events, the way a touch screen does: the finger
// enters what it presses, enters and exits elements as it moves while held, and exits everything
// when it lifts. No pointer hovers without a press. In a frame:
//  - input phase (before any game code): a release of an earlier press (enter of the element under
//    the finger now, then up, then click); a press (enter, then down); a move while held (exits,
//    then enters);
//  - after LateUpdate: the exits that go with this frame's release, so that through the release
//    frame's per-frame work the element under the finger still counts as entered.
// Up goes to the element that took the press (it needs to know its press ended wherever the
// finger is); a click to the element that takes clicks above the pressed element, if the same one
// is above the element under the finger on release.
class PointerEventSystem {
public:
    // `engine` says when the hierarchy changed, so the canvases are looked for again only then.
    PointerEventSystem(const Input& input, const SceneManager& scenes, const Engine& engine);

    void ProcessInput();
    void DeliverReleaseExits();

    // Left out of hit testing, with its subtree, until reset: the element under the finger while it
    // is dragged, so the elements beneath it keep getting enter and exit.
    void SetDraggedElement(Node* element) { _dragged = element; }
    Node* DraggedElement() const { return _dragged.Get(); }

    bool IsPressed() const { return _pressed; }
    // The raycast target the current press hit, or null.
    Node* PressHit() const { return _pressHit.Get(); }
    // Whether the finger is over the node or an element below it, as far as enter and exit go.
    bool IsEntered(const Node& node) const;

    // Every raycast target under the screen point, topmost first (the dragged element left out).
    void ElementsAt(const glm::vec2& screen, std::vector<Node*>& hits);
    // The node a press and release at the screen point would click, or null: the nearest element
    // that takes clicks from the topmost raycast target up.
    Node* ClickTargetAt(const glm::vec2& screen);

    // Called by a canvas that became active and enabled or stopped being so: the canvases are looked
    // for again before the next hit test.
    void CanvasesChanged() { ++_canvasChanges; }

private:
    void Press(const glm::vec2& position);
    void Move(const glm::vec2& position);
    void Release(const glm::vec2& position);
    Node* HitAt(const glm::vec2& position);
    // Exits the nodes the finger left and enters the ones it reached: the hit and its ancestors.
    void UpdateEntered(Node* hit, const glm::vec2& position);
    void ExitAll(const glm::vec2& position);
    PointerEventData EventAt(PointerEventKind kind, const glm::vec2& position, Node* hit) const;

    // The node, from `from` up, nearest to it that takes the kind; null if none does.
    static Node* ListenerFor(Node* from, PointerEventKind kind);
    static IPointerHandler* HandlerFor(Component& component, PointerEventKind kind);
    static bool Listens(const Node& node, PointerEventKind kind);
    static void Deliver(Node& node, const PointerEventData& event);
    // Moves with every change that can alter the canvases found: nodes moved, canvases come or gone.
    std::uint64_t CanvasSearchVersion() const;

    const Input& _input;
    const SceneManager& _scenes;
    const Engine& _engine;
    UiRaycaster _raycaster;
    std::vector<Node*> _hits;
    std::vector<Node*> _chain;
    std::vector<Handle<Node>> _entered;  // bottom-up
    std::vector<Handle<Node>> _leaving;
    Handle<Node> _dragged;
    Handle<Node> _pressHit;
    Handle<Node> _upTarget;
    Handle<Node> _clickTarget;
    glm::vec2 _pressPosition{0.0f};
    glm::vec2 _lastPosition{0.0f};
    bool _pressed = false;
    bool _exitPending = false;
    std::uint64_t _canvasChanges = 0;
};

}  // namespace engine
