/*
 * Forwards each line through a list of sink pointers; a sink added twice gets it twice, and one
 * Remove drops both entries.
 */
#include "engine/platform/MultiLogSink.h"

#include <algorithm>

namespace engine {

void MultiLogSink::Add(LogSink& sink) {
    _sinks.push_back(&sink);
}

void MultiLogSink::Remove(LogSink& sink) {
    std::erase(_sinks, &sink);
}

void MultiLogSink::Write(LogSeverity severity, std::string_view text, const Object* context) {
    for (LogSink* sink : _sinks) {
        sink->Write(severity, text, context);
    }
}

}  // namespace engine
