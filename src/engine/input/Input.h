#pragma once

#include <array>
#include <glm/glm.hpp>

#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"

namespace engine {

// The primary pointer (first touch or left mouse button) and the keyboard, as of this frame.
// "Down" and "up" are true only in the frame in which the change happened.
class Input {
public:
    bool GetPointerDown() const { return _pointerDown; }
    bool GetPointer() const { return _pointerHeld; }
    bool GetPointerUp() const { return _pointerUp; }
    const glm::vec2& PointerPosition() const { return _pointerPosition; }

    bool GetKeyDown(Key key) const { return _keys[Index(key)].down; }
    bool GetKey(Key key) const { return _keys[Index(key)].held; }
    bool GetKeyUp(Key key) const { return _keys[Index(key)].up; }
    // A key that only developers may press: in a player's window it never goes down.
    bool GetDeveloperKeyDown(Key key) const { return _developerKeys && GetKeyDown(key); }
    void SetDeveloperKeysEnabled(bool enabled) { _developerKeys = enabled; }
    bool DeveloperKeysEnabled() const { return _developerKeys; }

    const glm::ivec2& ScreenSize() const { return _screenSize; }
    void SetScreenSize(const glm::ivec2& size) { _screenSize = size; }

    // Frame loop: clears this frame's edges; then the backend applies its events.
    void BeginFrame();
    void Apply(const InputEvent& event);

private:
    struct KeyState {
        bool down = false;
        bool held = false;
        bool up = false;
    };
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    bool _pointerDown = false;
    bool _pointerHeld = false;
    bool _pointerUp = false;
    glm::vec2 _pointerPosition{0.0f};
    std::array<KeyState, static_cast<std::size_t>(Key::Count)> _keys{};
    glm::ivec2 _screenSize{540, 960};
    bool _developerKeys = true;
};

}  // namespace engine
