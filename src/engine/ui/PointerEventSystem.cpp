/*
 * Turns polled pointer state into UI events. Each frame's edges become press, move or release
 * steps; each step raycasts, brings the entered path up to date, and a press or release then
 * delivers to the nearest listening ancestor. A release only marks its exits as pending, so
 * DeliverReleaseExits has to run after ProcessInput to send them. Nodes remembered from one step
 * to the next are kept as handles and resolved again when used, because handlers run in between.
 */
#include "engine/ui/PointerEventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/IPointerHandler.h"

namespace engine {

PointerEventSystem::PointerEventSystem(const Input& input, const SceneManager& scenes, const Engine& engine)
    : _input(input), _scenes(scenes), _engine(engine) {
    _hits.reserve(16);
    _chain.reserve(16);
    _entered.reserve(16);
    _leaving.reserve(16);
}

void PointerEventSystem::ProcessInput() {
    // The backend reports the frame's end state and its edges; a release and a new press in one
    // frame are told apart by whether the pointer is still held.
    const glm::vec2 position = _input.PointerPosition();
    // The older press ends first: with an up and a down edge in one frame and the pointer still
    // held, this releases the old press and the code below starts the new one.
    if (_pressed && _input.GetPointerUp()) {
        Release(position);
    }
    if (_input.GetPointerDown()) {
        Press(position);
        // A down edge with the pointer no longer held means the whole tap fell within one frame,
        // so its release follows at once.
        if (!_input.GetPointer()) {
            Release(position);
        }
    } else if (_pressed) {
        if (_input.GetPointer()) {
            Move(position);
        } else {
            // Reached when the pointer is no longer held though no up edge was reported; without
            // this the press would stay open.
            Release(position);
        }
    }
}

void PointerEventSystem::DeliverReleaseExits() {
    if (_exitPending) {
        ExitAll(_lastPosition);
    }
}

bool PointerEventSystem::IsEntered(const Node& node) const {
    return std::any_of(_entered.begin(), _entered.end(),
                       [&](const Handle<Node>& entered) { return entered.Get() == &node; });
}

void PointerEventSystem::ElementsAt(const glm::vec2& screen, std::vector<Node*>& hits) {
    _raycaster.RaycastAll(_scenes, CanvasSearchVersion(), screen, _dragged.Get(), hits);
}

Node* PointerEventSystem::ClickTargetAt(const glm::vec2& screen) {
    // A list of its own, so a query made from a handler leaves _hits and _lastPosition as they
    // were.
    std::vector<Node*> hits;
    ElementsAt(screen, hits);
    return hits.empty() ? nullptr : ListenerFor(hits.front(), PointerEventKind::Click);
}

std::uint64_t PointerEventSystem::CanvasSearchVersion() const {
    // Both only grow, so their sum changes whenever either does.
    return _engine.HierarchyVersion() + _canvasChanges;
}

void PointerEventSystem::Press(const glm::vec2& position) {
    // A release earlier in this frame owes its exits before the new press enters anything.
    DeliverReleaseExits();
    Node* hit = HitAt(position);
    // Set before any event goes out, so handlers already see IsPressed as true and events carry
    // this press's position and hit.
    _pressed = true;
    _pressPosition = position;
    _pressHit = hit;
    UpdateEntered(hit, position);
    if (Node* target = ListenerFor(hit, PointerEventKind::Down)) {
        Deliver(*target, EventAt(PointerEventKind::Down, position, hit));
    }
    // Taken after the down, whose handlers may subscribe to what follows; the pressed element may
    // move elsewhere in the hierarchy while held (a dragged icon), its press stays where it was.
    _upTarget = ListenerFor(_pressHit.Get(), PointerEventKind::Up);
    _clickTarget = ListenerFor(_pressHit.Get(), PointerEventKind::Click);
}

void PointerEventSystem::Move(const glm::vec2& position) {
    UpdateEntered(HitAt(position), position);
}

void PointerEventSystem::Release(const glm::vec2& position) {
    Node* hit = HitAt(position);
    UpdateEntered(hit, position);
    // Cleared after the enters and exits but before up and click, whose handlers therefore see no
    // press while the element still counts as entered.
    _pressed = false;
    _exitPending = true;
    // Asked again at release: a target that stopped listening since the press gets no up, and no
    // ancestor gets it instead.
    if (Node* target = _upTarget.Get(); target != nullptr && Listens(*target, PointerEventKind::Up)) {
        Deliver(*target, EventAt(PointerEventKind::Up, position, hit));
    }
    Node* clicked = _clickTarget.Get();
    // Compares the listeners, not the hits: a press on a button's label released over its icon
    // still clicks the button.
    if (clicked != nullptr && ListenerFor(hit, PointerEventKind::Click) == clicked) {
        Deliver(*clicked, EventAt(PointerEventKind::Click, position, hit));
    }
    // Reset last, since EventAt copies _pressHit into the up and click events.
    _pressHit.Reset();
    _upTarget.Reset();
    _clickTarget.Reset();
}

Node* PointerEventSystem::HitAt(const glm::vec2& position) {
    // Remembered for the pending exits, which are sent later without a pointer position of their
    // own.
    _lastPosition = position;
    _raycaster.RaycastAll(_scenes, CanvasSearchVersion(), position, _dragged.Get(), _hits);
    return _hits.empty() ? nullptr : _hits.front();
}

void PointerEventSystem::UpdateEntered(Node* hit, const glm::vec2& position) {
    // Shared ancestors get nothing: going from path A, B, root to C, B, root exits only A and
    // enters only C.
    _chain.clear();
    for (Node* node = hit; node != nullptr; node = node->Parent()) {
        _chain.push_back(node);
    }
    const PointerEventData exit = EventAt(PointerEventKind::Exit, position, hit);
    for (const Handle<Node>& entered : _entered) {
        Node* node = entered.Get();
        if (node != nullptr && std::find(_chain.begin(), _chain.end(), node) == _chain.end()) {
            Deliver(*node, exit);
        }
    }
    const PointerEventData enter = EventAt(PointerEventKind::Enter, position, hit);
    for (Node* node : _chain) {
        if (!IsEntered(*node)) {
            Deliver(*node, enter);
        }
    }
    // Replaced after the handlers have run, so during them IsEntered still answers for the
    // previous path.
    _entered.assign(_chain.begin(), _chain.end());
}

void PointerEventSystem::ExitAll(const glm::vec2& position) {
    _exitPending = false;
    const PointerEventData exit = EventAt(PointerEventKind::Exit, position, nullptr);
    // Emptied before delivery, so IsEntered is already false for these nodes inside their exit
    // handlers.
    _leaving.swap(_entered);
    _entered.clear();
    for (const Handle<Node>& entered : _leaving) {
        if (Node* node = entered.Get()) {
            Deliver(*node, exit);
        }
    }
    _leaving.clear();
}

PointerEventData PointerEventSystem::EventAt(PointerEventKind kind, const glm::vec2& position,
                                             Node* hit) const {
    PointerEventData event;
    event.kind = kind;
    event.position = position;
    event.pressPosition = _pressPosition;
    event.hit = hit;
    event.pressHit = _pressHit;
    return event;
}

Node* PointerEventSystem::ListenerFor(Node* from, PointerEventKind kind) {
    for (Node* node = from; node != nullptr; node = node->Parent()) {
        if (Listens(*node, kind)) {
            return node;
        }
    }
    return nullptr;
}

IPointerHandler* PointerEventSystem::HandlerFor(Component& component, PointerEventKind kind) {
    auto* handler = dynamic_cast<IPointerHandler*>(&component);
    const bool takes = handler != nullptr && component.IsActiveAndEnabled() &&
                       !component.IsDestroyRequested() && handler->HandlesPointer(kind);
    return takes ? handler : nullptr;
}

bool PointerEventSystem::Listens(const Node& node, PointerEventKind kind) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        if (HandlerFor(node.ComponentAt(i), kind) != nullptr) {
            return true;
        }
    }
    return false;
}

void PointerEventSystem::Deliver(Node& node, const PointerEventData& event) {
    // By index: a handler may add components to its node.
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        // Checked anew for each component, so one that an earlier handler disabled or asked to
        // destroy is passed over.
        if (IPointerHandler* handler = HandlerFor(node.ComponentAt(i), event.kind)) {
            handler->OnPointer(event);
        }
    }
}

}  // namespace engine
