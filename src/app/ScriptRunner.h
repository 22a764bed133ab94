#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/FightRunner.h"
#include "app/Script.h"
#include "engine/input/InputBackend.h"
#include "engine/input/InputEvent.h"

namespace engine {
class Engine;
}

namespace app {

// Plays a script: its input commands become input events of the next frame that runs, and its
// frame commands tell the program loop how many frames to run. Conditions (`until`), UI nodes
// (`tap`, `drag`), the pause and the screen size are the engine's.
class ScriptRunner : public engine::InputBackend {
public:
    using DumpWriter = std::function<bool(const std::string& path)>;
    // Failed: a command could not run (an unknown condition, a node that is not shown, a dump that
    // could not be written); TimedOut: an `until` ran out of time; SoftLocked: a `fight` got stuck.
    enum class Outcome { Ok, Failed, TimedOut, SoftLocked };

    ScriptRunner(const Script& script, engine::Engine& engine, float frameTime, DumpWriter dump,
                 FightRunner::Parameters hand = {});

    // `screenshot FILE`: the writer of the last frame drawn; without one (headless) the command
    // stops the script. Like the dump writer, it reports its own problem.
    void SetScreenshotWriter(DumpWriter writer) { _screenshot = std::move(writer); }

    // Runs commands up to the next one that needs frames. False once the script has ended or
    // stopped (see GetOutcome()).
    bool WantsFrame();
    // Call after every frame that ran.
    void FrameDone();
    void Poll(engine::Input& input) override;

    Outcome GetOutcome() const { return _outcome; }
    bool Failed() const { return _outcome != Outcome::Ok; }
    // "FILE:LINE: problem" for a stop; empty when the dump writer already reported its own.
    const std::string& Problem() const { return _problem; }

private:
    void Execute(const ScriptCommand& command);
    bool ActiveCommandNeedsFrames();
    bool UntilNeedsFrames();
    void BeginWait(float seconds);
    void BeginUntil(const ScriptCommand& command);
    void RunAction(const ScriptCommand& command);
    void BeginTap(const ScriptCommand& command);
    void BeginDrag(const ScriptCommand& command);
    // `aim`, `aim-at` and `fight`: the fight hand takes the finger until its order is done.
    void BeginFightOrder(const ScriptCommand& command);
    void StepFightHand(engine::Input& input);
    // The screen centre of the visible UI node, or a stop naming the node and the line.
    bool LocateNode(const ScriptCommand& command, const std::string& node, glm::vec2& center);
    void Stop(Outcome outcome, const ScriptCommand& command, const std::string& problem);

    const Script& _script;
    engine::Engine& _engine;
    float _frameTime;
    DumpWriter _dump;
    DumpWriter _screenshot;
    std::size_t _next = 0;

    enum class Running { Nothing, Frames, Wait, Until, Gesture, Hand } _running = Running::Nothing;
    const ScriptCommand* _active = nullptr;
    long long _framesLeft = 0;
    double _waitUntil = 0.0;
    long long _waitFrames = 0;
    long long _waitFrameLimit = 0;
    // One pointer event a frame: a tap's press and release, a drag's press, moves and release.
    std::vector<engine::InputEvent> _gesture;
    std::size_t _gestureNext = 0;

    bool _pointerHeld = false;
    glm::vec2 _pointerPosition{0.0f};
    std::vector<engine::InputEvent> _nextFrame;
    std::vector<engine::InputEvent> _frameAfter;
    FightRunner _hand;
    FightRunner::Status _handStatus = FightRunner::Status::Done;
    std::vector<engine::InputEvent> _handEvents;
    Outcome _outcome = Outcome::Ok;
    std::string _problem;
};

}  // namespace app
