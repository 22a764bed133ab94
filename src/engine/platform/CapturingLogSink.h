#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/LogSink.h"

namespace engine {

// Remembers every line instead of showing it, so tests can ask what was logged.
class CapturingLogSink : public LogSink {
public:
    struct Record {
        LogSeverity Severity = LogSeverity::Info;
        std::string Text;
        const Object* Context = nullptr;
    };

    void Write(LogSeverity severity, std::string_view text, const Object* context) override;

    const std::vector<Record>& Records() const { return _records; }
    void Clear() { _records.clear(); }
    bool IsEmpty() const { return _records.empty(); }

    // Whether any line contains the text (a part of a line is enough).
    bool Contains(std::string_view text) const;
    bool Contains(LogSeverity severity, std::string_view text) const;
    std::size_t Count(LogSeverity severity) const;
    // The texts alone, in order: convenient for comparing against an expected list.
    std::vector<std::string> Texts() const;

private:
    std::vector<Record> _records;
};

}  // namespace engine
