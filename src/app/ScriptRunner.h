#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/Script.h"
#include "engine/input/InputBackend.h"
#include "engine/input/InputEvent.h"

namespace engine {
class Time;
}

namespace app {

// Plays a script: its input commands become input events of the next frame that runs, and its
// frame commands tell the program loop how many frames to run.
class ScriptRunner : public engine::InputBackend {
public:
    using DumpWriter = std::function<bool(const std::string& path)>;

    ScriptRunner(const Script& script, const engine::Time& time, float frameTime, DumpWriter dump);

    // Runs commands up to the next one that needs frames. False once the script has ended (or a
    // dump failed, see Failed()).
    bool WantsFrame();
    // Call after every frame that ran.
    void FrameDone();
    void Poll(engine::Input& input) override;

    bool Failed() const { return _failed; }

private:
    void Execute(const ScriptCommand& command);
    bool ActiveCommandNeedsFrames() const;
    void BeginWait(float seconds);

    const Script& _script;
    const engine::Time& _time;
    float _frameTime;
    DumpWriter _dump;
    std::size_t _next = 0;

    enum class Running { Nothing, Frames, Wait } _running = Running::Nothing;
    long long _framesLeft = 0;
    double _waitUntil = 0.0;
    long long _waitFrames = 0;
    long long _waitFrameLimit = 0;

    bool _pointerHeld = false;
    glm::vec2 _pointerPosition{0.0f};
    std::vector<engine::InputEvent> _nextFrame;
    std::vector<engine::InputEvent> _frameAfter;
    bool _failed = false;
};

}  // namespace app
