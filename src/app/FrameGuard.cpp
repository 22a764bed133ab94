/*
 * Reports a failed frame in a fixed order: the exception is written to the log first, then the
 * key-value store is flushed and the result of that is logged too.
 */
#include "app/FrameGuard.h"

#include <fmt/format.h>

#include "engine/platform/LogSink.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/KeyValueStore.h"

namespace app {

namespace {
constexpr std::string_view kSender = "[GameApp]";
}  // namespace

FrameGuard::FrameGuard(const engine::Engine& engine, engine::LogSink& log, engine::KeyValueStore* storage)
    : _engine(engine), _log(log), _storage(storage) {}

// Written to the sink itself: the logger's verbosity must not hide why the game stopped.
void FrameGuard::Report(std::string_view what) {
    // An empty step name is logged as "after the frame", since Run also covers work done once the
    // engine's own frame is over.
    const std::string_view step = _engine.RunningStep();
    _log.Write(engine::LogSeverity::Error,
               fmt::format("{} An exception escaped frame {} ({}): {}", kSender,
                           _engine.GetTime().FrameCount(), step.empty() ? "after the frame" : step, what),
               nullptr);
    if (_storage == nullptr) {
        return;
    }
    // Comes after the first write, so the exception is already reported whatever the flush
    // returns.
    const engine::KeyValueStore::FlushResult flushed = _storage->Flush();
    _log.Write(engine::LogSeverity::Error,
               flushed.ok ? fmt::format("{} The save was flushed; the game stops.", kSender)
                          : fmt::format("{} The save could not be flushed ({}); the game stops.", kSender,
                                        flushed.error),
               nullptr);
}

}  // namespace app
