#pragma once

#include <exception>
#include <string_view>

namespace engine {
class Engine;
class KeyValueStore;
class LogSink;
}  // namespace engine

namespace app {

// No exception leaves a frame unreported. An exception that escapes one (a component, a routine,
// the service container raising during a frame) is logged with the frame number and the step it
// escaped from, whatever the logger's settings, the storage is flushed while the saved state is
// still whole, and the caller stops the program with GameApp::kExitFrameFailed.
class FrameGuard {
public:
    // None is owned; `storage` may be null.
    FrameGuard(const engine::Engine& engine, engine::LogSink& log, engine::KeyValueStore* storage);

    // Runs one frame (the engine's frame and whatever the program does after it); false if it threw.
    template <class Frame>
    bool Run(Frame&& frame) {
        try {
            frame();
            return true;
        } catch (const std::exception& error) {
            Report(error.what());
        } catch (...) {
            Report("an exception of unknown type");
        }
        return false;
    }

private:
    void Report(std::string_view what);

    const engine::Engine& _engine;
    engine::LogSink& _log;
    engine::KeyValueStore* _storage;
};

}  // namespace app
