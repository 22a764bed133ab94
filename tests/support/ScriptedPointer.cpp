/*
 * Turns test calls into input events that wait in a queue until the engine polls. Pointer calls go
 * through Queue, which also remembers the point; Poll empties the queue into the input and lifts a
 * pressed key one poll later.
 */
#include "support/ScriptedPointer.h"

#include "engine/input/Input.h"

namespace zm::test {

void ScriptedPointer::Press(glm::vec2 point) {
    Queue(engine::InputEvent::Type::PointerDown, point);
}

void ScriptedPointer::MoveTo(glm::vec2 point) {
    Queue(engine::InputEvent::Type::PointerMove, point);
}

void ScriptedPointer::Release() {
    Queue(engine::InputEvent::Type::PointerUp, _position);
}

void ScriptedPointer::PressKey(engine::Key key) {
    engine::InputEvent event;
    event.type = engine::InputEvent::Type::KeyDown;
    event.key = key;
    _queued.push_back(event);
}

void ScriptedPointer::Poll(engine::Input& input) {
    // Done before the queue is read, so a key pressed in this poll stays down until the next one.
    if (_keyToRelease) {
        input.Apply({engine::InputEvent::Type::KeyUp, {}, _key});
        _keyToRelease = false;
    }
    // All that was queued since the last frame arrives in this one, in order, as a window's
    // events of one frame would.
    while (!_queued.empty()) {
        const engine::InputEvent event = _queued.front();
        _queued.pop_front();
        input.Apply(event);
        if (event.type == engine::InputEvent::Type::KeyDown) {
            _keyToRelease = true;
            _key = event.key;
        }
    }
}

void ScriptedPointer::Queue(engine::InputEvent::Type type, glm::vec2 point) {
    // Set when queued, not when polled, so a Release right after a MoveTo lifts at the new point.
    _position = point;
    engine::InputEvent event;
    event.type = type;
    event.position = point;
    _queued.push_back(event);
}

}  // namespace zm::test
