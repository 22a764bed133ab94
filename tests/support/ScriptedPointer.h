#pragma once

#include <deque>

#include <glm/glm.hpp>

#include "engine/input/InputBackend.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"

namespace zm::test {

// A finger and a keyboard for tests: every call queues what the next frame's input sees. Points
// are screen pixels from the bottom-left, like the window's.
class ScriptedPointer : public engine::InputBackend {
public:
    void Press(glm::vec2 point);
    void MoveTo(glm::vec2 point);
    // Lifts the finger where it last was.
    void Release();
    // Down in the next frame, up in the one after.
    void PressKey(engine::Key key);

    const glm::vec2& Position() const { return _position; }
    bool IsPending() const { return !_queued.empty() || _keyToRelease; }

    void Poll(engine::Input& input) override;

private:
    void Queue(engine::InputEvent::Type type, glm::vec2 point);

    std::deque<engine::InputEvent> _queued;
    glm::vec2 _position{0.0f};
    bool _keyToRelease = false;
    engine::Key _key = engine::Key::Space;
};

}  // namespace zm::test
