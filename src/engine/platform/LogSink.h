#pragma once

#include <string_view>

namespace engine {

class Object;

enum class LogSeverity { Info, Warning, Error };

// Where composed log text ends up. The logger of the framework decides what to write; a sink only
// decides how to show it (terminal colours, a file). `context` names the object that logged, if any.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogSeverity severity, std::string_view text, const Object* context) = 0;
};

}  // namespace engine
