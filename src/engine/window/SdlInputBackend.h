#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <optional>

#include "engine/input/InputBackend.h"
#include "engine/input/Key.h"

union SDL_Event;

namespace engine {

class SdlWindow;

// The window's events as the game's input: the left mouse button or the first finger is the
// primary pointer (in drawable pixels, origin bottom-left), keys feed the keyboard, the screen size
// follows the window when the window's size changes (a script's `screen` holds until then).
// Losing focus or being minimised pauses the application, getting it back resumes it, and closing
// the window asks the program to stop.
//
// With a script backend, the script drives the pointer and the keys; the window's own pointer and
// key events are dropped so a stray mouse cannot disturb a scripted run.
class SdlInputBackend final : public InputBackend {
public:
    explicit SdlInputBackend(SdlWindow& window, InputBackend* script = nullptr);

    void Poll(Input& input) override;

    bool QuitRequested() const { return _quitRequested; }
    bool Paused() const { return _paused; }
    void SetPauseListener(std::function<void(bool paused)> listener) { _pauseListener = std::move(listener); }

    static std::optional<Key> KeyFromKeycode(std::int32_t keycode);

private:
    void Handle(const SDL_Event& event, Input& input);
    void HandleWindowEvent(const SDL_Event& event);
    void SetPaused(bool paused);
    void FollowScreenSize(Input& input);

    SdlWindow& _window;
    InputBackend* _script;
    std::function<void(bool)> _pauseListener;
    std::optional<std::int64_t> _primaryFinger;
    glm::ivec2 _drawableSize{0};
    bool _paused = false;
    bool _quitRequested = false;
};

}  // namespace engine
