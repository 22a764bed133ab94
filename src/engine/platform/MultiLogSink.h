#pragma once

#include <string_view>
#include <vector>

#include "engine/platform/LogSink.h"

namespace engine {

// Hands every line to several sinks in the order they were added (the program's terminal and file).
// It does not own them: each must outlive its membership.
class MultiLogSink : public LogSink {
public:
    void Add(LogSink& sink);
    void Remove(LogSink& sink);
    bool IsEmpty() const { return _sinks.empty(); }

    void Write(LogSeverity severity, std::string_view text, const Object* context) override;

private:
    std::vector<LogSink*> _sinks;
};

}  // namespace engine
