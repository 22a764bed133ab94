/*
 * Plays a parsed script against the engine, one command at a time. WantsFrame starts commands
 * until one needs a frame, Poll hands that frame its input events, and FrameDone counts the frame
 * once it has run. `_running` says what the active command is waiting for: a frame count, game
 * time, a condition, a prepared gesture or the fight hand. Commands that need no frame finish
 * inside WantsFrame, leaving any input they cause queued for the next Poll. A problem changes
 * `_outcome`, which ends the loop.
 */
#include "app/ScriptRunner.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/UiElementLookup.h"

namespace app {

namespace {
// Sums of float frame times drift; a wait of exactly N frames must end after N frames.
constexpr double kTimeTolerance = 1e-5;
// A wait in game time never ends at time scale 0; give up after this many times its frames.
constexpr long long kWaitFrameSlack = 1000;

using Event = engine::InputEvent;

}  // namespace

// `frameTime` is the divisor when waits and drags are turned into frames, so it has to be above
// zero.
ScriptRunner::ScriptRunner(const Script& script, engine::Engine& engine, float frameTime, DumpWriter dump,
                           FightRunner::Parameters hand)
    : _script(script), _engine(engine), _frameTime(frameTime), _dump(std::move(dump)), _hand(engine, hand) {}

// Returns false both when the commands have run out and when the script was stopped; `_outcome`
// tells the two apart. Commands that need no frame run back to back in one call, so `down`
// followed by `move` puts both events into the same frame.
bool ScriptRunner::WantsFrame() {
    while (_outcome == Outcome::Ok) {
        if (ActiveCommandNeedsFrames()) {
            return true;
        }
        // Asking the active command can itself stop the script, when an `until` times out, so the
        // outcome is tested again before another command starts.
        if (_outcome != Outcome::Ok) {
            break;
        }
        _running = Running::Nothing;
        if (_next >= _script.Commands().size()) {
            return false;
        }
        _active = &_script.Commands()[_next++];
        Execute(*_active);
    }
    return false;
}

bool ScriptRunner::ActiveCommandNeedsFrames() {
    switch (_running) {
        case Running::Nothing:
            return false;
        case Running::Frames:
            return _framesLeft > 0;
        // The tolerance absorbs rounding: if the target is 0.5 and the summed frame times reach
        // 0.499999, adding 0.00001 passes it and no extra frame runs. A wait that hits the frame
        // limit simply ends and the script goes on, unlike `until`, which stops it.
        case Running::Wait:
            return _engine.GetTime().TimeSinceStart() + kTimeTolerance < _waitUntil &&
                   _waitFrames < _waitFrameLimit;
        case Running::Until:
            return UntilNeedsFrames();
        case Running::Gesture:
            return _gestureNext < _gesture.size();
        case Running::Hand:
            return _handStatus == FightRunner::Status::Running;
    }
    return false;
}

bool ScriptRunner::UntilNeedsFrames() {
    // The condition is looked at before the clock, so one that comes true in the very last frame
    // still counts as met.
    if (_engine.Conditions().Holds(_active->name)) {
        return false;
    }
    if (_engine.GetTime().TimeSinceStart() + kTimeTolerance < _waitUntil && _waitFrames < _waitFrameLimit) {
        return true;
    }
    Stop(Outcome::TimedOut, *_active,
         fmt::format("until {}: timed out after {} s of game time", _active->name, _active->seconds));
    return false;
}

// Has to be called once for each frame run, or `frames` would not end. Gestures and the fight hand
// advance in Poll and are not counted here.
void ScriptRunner::FrameDone() {
    if (_running == Running::Frames) {
        --_framesLeft;
    } else if (_running == Running::Wait || _running == Running::Until) {
        ++_waitFrames;
    }
}

void ScriptRunner::BeginWait(float seconds) {
    _running = Running::Wait;
    _waitUntil = _engine.GetTime().TimeSinceStart() + seconds;
    _waitFrames = 0;
    // With a frame time of 0.5 s, waiting 1 s normally takes 2 frames, and the limit is 2 * 1000 +
    // 1000 = 3000. That leaves room for a slowed time scale while still ending a wait whose clock
    // stands still.
    _waitFrameLimit =
        static_cast<long long>(std::ceil(seconds / _frameTime)) * kWaitFrameSlack + kWaitFrameSlack;
}

void ScriptRunner::BeginUntil(const ScriptCommand& command) {
    if (!_engine.Conditions().Knows(command.name)) {
        const std::vector<std::string> names = _engine.Conditions().Names();
        Stop(Outcome::Failed, command,
             fmt::format("until: unknown condition \"{}\" (known: {})", command.name,
                         names.empty() ? std::string("none") : fmt::format("{}", fmt::join(names, ", "))));
        return;
    }
    BeginWait(command.seconds);
    // BeginWait has just set Running::Wait, so this has to come after it; otherwise the condition
    // would not be looked at.
    _running = Running::Until;
}

// A developer action the game refuses (or has not registered) is the script's error.
void ScriptRunner::RunAction(const ScriptCommand& command) {
    const std::string refusal = _engine.Actions().Run(command.name);
    if (!refusal.empty()) {
        Stop(Outcome::Failed, command, fmt::format("{}: {}", command.name, refusal));
    }
}

// Writes `center` only for a visible node. On false, Stop has already recorded the problem, so the
// callers just return.
bool ScriptRunner::LocateNode(const ScriptCommand& command, const std::string& node, glm::vec2& center) {
    using Status = engine::UiElementLookup::Result::Status;
    const engine::UiElementLookup::Result found =
        engine::UiElementLookup::FindVisible(_engine.Scenes(), node);
    const char* verb = command.type == ScriptCommand::Type::Tap ? "tap" : "drag";
    switch (found.status) {
        case Status::Missing:
            Stop(Outcome::Failed, command, fmt::format("{}: no UI node \"{}\"", verb, node));
            return false;
        case Status::Hidden:
            Stop(Outcome::Failed, command, fmt::format("{}: the UI node \"{}\" is not visible", verb, node));
            return false;
        case Status::Visible:
            center = found.center;
            return true;
    }
    return false;
}

void ScriptRunner::BeginTap(const ScriptCommand& command) {
    glm::vec2 center;
    if (!LocateNode(command, command.name, center)) {
        return;
    }
    _gesture = {Event::Pointer(Event::Type::PointerDown, center), Event::Pointer(Event::Type::PointerUp, center)};
    _gestureNext = 0;
    _running = Running::Gesture;
    // The pointer state is set at once to what it will be after the release. No other command runs
    // until the gesture is used up, so none sees it early.
    _pointerHeld = false;
    _pointerPosition = center;
}

void ScriptRunner::BeginDrag(const ScriptCommand& command) {
    glm::vec2 from;
    glm::vec2 to;
    // The second node is not looked up when the first fails, so the first problem is the one
    // reported.
    if (!LocateNode(command, command.name, from) || !LocateNode(command, command.target, to)) {
        return;
    }
    // Frames of --dt each, so a drag takes the same frames in every run.
    const long long steps = std::max(1LL, std::llround(command.seconds / _frameTime));
    _gesture.clear();
    _gesture.push_back(Event::Pointer(Event::Type::PointerDown, from));
    for (long long step = 1; step <= steps; ++step) {
        // With 18 steps, step 9 lies halfway and step 18 exactly on `to`. With the press and the
        // release that makes 20 events, one a frame. Zero seconds still gives one step, a single
        // jump to the target.
        const float along = static_cast<float>(step) / static_cast<float>(steps);
        _gesture.push_back(Event::Pointer(Event::Type::PointerMove, from + (to - from) * along));
    }
    _gesture.push_back(Event::Pointer(Event::Type::PointerUp, to));
    _gestureNext = 0;
    _running = Running::Gesture;
    _pointerHeld = false;
    _pointerPosition = to;
}

void ScriptRunner::BeginFightOrder(const ScriptCommand& command) {
    using Type = ScriptCommand::Type;
    // Negative seconds stand for no time limit; a script cannot write them, as its range starts at
    // 0.
    const std::optional<float> seconds =
        command.seconds >= 0.0f ? std::optional<float>(command.seconds) : std::nullopt;
    if (command.type == Type::Aim) {
        _hand.Aim(command.position);
    } else if (command.type == Type::AimAt) {
        FightRunner::Target target = FightRunner::Target::Nearest;
        FightRunner::Part part = FightRunner::Part::Torso;
        FightRunner::ParseTarget(command.name, target);
        FightRunner::ParsePart(command.target, part);
        _hand.AimAt(target, part, seconds);
    } else {
        _hand.Fight(seconds);
    }
    // Set before the first step, so that WantsFrame asks for a frame and Poll begins to step the
    // hand.
    _handStatus = FightRunner::Status::Running;
    _running = Running::Hand;
}

// The hand looks at the frame before and moves the finger for this one; a stuck fight stops the script.
void ScriptRunner::StepFightHand(engine::Input& input) {
    _handEvents.clear();
    _handStatus = _hand.Step(_handEvents);
    for (const Event& event : _handEvents) {
        input.Apply(event);
        _pointerPosition = event.position;
        // A press sets it, a release clears it, and a move keeps what was there, so a later `hold`
        // knows whether it has to press.
        _pointerHeld = event.type != Event::Type::PointerUp && (event.type == Event::Type::PointerDown || _pointerHeld);
    }
    if (_handStatus == FightRunner::Status::SoftLocked) {
        Stop(Outcome::SoftLocked, *_active,
             fmt::format("{}: soft-locked: no zombie was hit, killed or came closer for {} s of game time",
                         _active->type == ScriptCommand::Type::Fight ? "fight" : "aim-at",
                         FightRunner::kSoftLockSeconds));
    }
}

void ScriptRunner::Stop(Outcome outcome, const ScriptCommand& command, const std::string& problem) {
    _outcome = outcome;
    _problem = fmt::format("{}:{}: {}", _script.FileName(), command.line, problem);
}

void ScriptRunner::Execute(const ScriptCommand& command) {
    using Type = ScriptCommand::Type;
    switch (command.type) {
        case Type::Frames:
            _running = Running::Frames;
            _framesLeft = command.count;
            break;
        case Type::Wait:
            BeginWait(command.seconds);
            break;
        case Type::Hold:
            // `down` sets `_pointerHeld` as soon as it is queued, so a `hold` right after it adds
            // no second press. The pointer stays down when the wait is over, until something
            // releases it.
            if (!_pointerHeld) {
                _nextFrame.push_back(Event::Pointer(Event::Type::PointerDown, _pointerPosition));
                _pointerHeld = true;
            }
            BeginWait(command.seconds);
            break;
        case Type::Down:
            _pointerHeld = true;
            _pointerPosition = command.position;
            _nextFrame.push_back(Event::Pointer(Event::Type::PointerDown, command.position));
            break;
        case Type::Move:
            _pointerPosition = command.position;
            _nextFrame.push_back(Event::Pointer(Event::Type::PointerMove, command.position));
            break;
        case Type::Up:
            _pointerHeld = false;
            _pointerPosition = command.position;
            _nextFrame.push_back(Event::Pointer(Event::Type::PointerUp, command.position));
            break;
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
            // Without a dump writer the command does nothing and counts as done, whereas a missing
            // screenshot writer stops the script.
            if (_dump && !_dump(command.path)) {
                _outcome = Outcome::Failed;
            }
            break;
        case Type::Screenshot:
            if (!_screenshot) {
                Stop(Outcome::Failed, command, "screenshot: a headless run draws nothing");
            } else if (!_screenshot(command.path)) {
                _outcome = Outcome::Failed;
            }
            break;
        case Type::Until:
            BeginUntil(command);
            break;
        case Type::Action:
            RunAction(command);
            break;
        case Type::Tap:
            BeginTap(command);
            break;
        case Type::Drag:
            BeginDrag(command);
            break;
        case Type::Pause:
            _engine.SetApplicationPaused(command.paused);
            break;
        case Type::Screen: {
            Event resize{Event::Type::ScreenResize};
            resize.screenSize = command.screen;
            _nextFrame.push_back(resize);
            break;
        }
        case Type::Aim:
        case Type::AimAt:
        case Type::Fight:
            BeginFightOrder(command);
            break;
    }
}

void ScriptRunner::Poll(engine::Input& input) {
    for (const Event& event : _nextFrame) {
        input.Apply(event);
    }
    _nextFrame.clear();
    // The applied events are cleared first, so the swap moves the events of the frame after
    // forward and leaves that list empty. For `key`, one Poll applies the press and the next one
    // the release.
    _nextFrame.swap(_frameAfter);
    if (_running == Running::Gesture && _gestureNext < _gesture.size()) {
        input.Apply(_gesture[_gestureNext++]);
    }
    if (_running == Running::Hand && _handStatus == FightRunner::Status::Running) {
        StepFightHand(input);
    }
}

}  // namespace app
