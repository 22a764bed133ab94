/*
 * Plays a script in step with the program loop. WantsFrame executes commands until one needs
 * frames, Poll hands the queued events to the input during the frame, and FrameDone counts that
 * frame off. Input commands take no frame themselves, so several in a row arrive together in the
 * next one, in script order. Events reach the game only through Poll, so an input command needs a
 * frame after it to have an effect.
 */
#include "app/ScriptRunner.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace app {

namespace {
// Sums of float frame times drift; a wait of exactly N frames must end after N frames.
constexpr double kTimeTolerance = 1e-5;
// A wait in game time never ends at time scale 0; give up after this many times its frames.
constexpr long long kWaitFrameSlack = 1000;
}  // namespace

// The script and the clock are kept by reference and must outlive the runner. frameTime divides in
// BeginWait, so it must be above zero.
ScriptRunner::ScriptRunner(const Script& script, const engine::Time& time, float frameTime, DumpWriter dump)
    : _script(script), _time(time), _frameTime(frameTime), _dump(std::move(dump)) {}

// Commands that need no frames, such as "down" or "frames 0", are passed within one call. While a
// command is still active, calling again changes nothing. The failure check comes first in the
// loop, so a failed dump stops the script before its next command.
bool ScriptRunner::WantsFrame() {
    while (true) {
        if (_failed) {
            return false;
        }
        if (ActiveCommandNeedsFrames()) {
            return true;
        }
        _running = Running::Nothing;
        if (_next >= _script.Commands().size()) {
            return false;
        }
        Execute(_script.Commands()[_next++]);
    }
}

bool ScriptRunner::ActiveCommandNeedsFrames() const {
    switch (_running) {
        case Running::Nothing:
            return false;
        case Running::Frames:
            return _framesLeft > 0;
        case Running::Wait:
            // With the tolerance, a wait until 0.5 ends at a clock of 0.499995; without it, such
            // drift would cost one more frame.
            return _time.TimeSinceStart() + kTimeTolerance < _waitUntil && _waitFrames < _waitFrameLimit;
    }
    return false;
}

void ScriptRunner::FrameDone() {
    if (_running == Running::Frames) {
        --_framesLeft;
    } else if (_running == Running::Wait) {
        ++_waitFrames;
    }
}

void ScriptRunner::BeginWait(float seconds) {
    _running = Running::Wait;
    _waitUntil = _time.TimeSinceStart() + seconds;
    _waitFrames = 0;
    // A wait of 1 second at a frame time of 0.25 needs 4 frames, so the limit is 4 * 1000 + 1000 =
    // 5000.
    _waitFrameLimit =
        static_cast<long long>(std::ceil(seconds / _frameTime)) * kWaitFrameSlack + kWaitFrameSlack;
}

void ScriptRunner::Execute(const ScriptCommand& command) {
    using Type = ScriptCommand::Type;
    using Event = engine::InputEvent;
    switch (command.type) {
        case Type::Frames:
            _running = Running::Frames;
            _framesLeft = command.count;
            break;
        case Type::Wait:
            BeginWait(command.seconds);
            break;
        case Type::Hold:
            // Presses at the last pointer position, which is (0, 0) before any pointer command;
            // after a "down" it only waits. The pointer stays held when the wait ends, until an
            // "up".
            if (!_pointerHeld) {
                _nextFrame.push_back({Event::Type::PointerDown, _pointerPosition});
                _pointerHeld = true;
            }
            BeginWait(command.seconds);
            break;
        case Type::Down:
            _pointerHeld = true;
            _pointerPosition = command.position;
            _nextFrame.push_back({Event::Type::PointerDown, command.position});
            break;
        case Type::Move:
            _pointerPosition = command.position;
            _nextFrame.push_back({Event::Type::PointerMove, command.position});
            break;
        case Type::Up:
            _pointerHeld = false;
            _pointerPosition = command.position;
            _nextFrame.push_back({Event::Type::PointerUp, command.position});
            break;
        // Press and release go to successive frames, so the key is down for one frame in between.
        case Type::Key: {
            Event down{Event::Type::KeyDown};
            down.key = command.key;
            Event up{Event::Type::KeyUp};
            up.key = command.key;
            _nextFrame.push_back(down);
            _frameAfter.push_back(up);
            break;
        }
        case Type::Dump:
            // The dump is written at once, between frames, so input queued just before it isn't in
            // the state yet. Without a writer the command does nothing and doesn't fail.
            if (_dump && !_dump(command.path)) {
                _failed = true;
            }
            break;
    }
}

void ScriptRunner::Poll(engine::Input& input) {
    for (const engine::InputEvent& event : _nextFrame) {
        input.Apply(event);
    }
    // Clearing before the swap matters: the releases in _frameAfter become the next frame's events
    // and _frameAfter ends up empty. In the other order the releases would be lost.
    _nextFrame.clear();
    _nextFrame.swap(_frameAfter);
}

}  // namespace app
