/*
 * Stores log lines in arrival order and answers queries by scanning the whole list. Text searches
 * are case-sensitive substring matches, and the overload with a severity needs both conditions to
 * hold on the same record.
 */
#include "engine/platform/CapturingLogSink.h"

#include <algorithm>

namespace engine {

void CapturingLogSink::Write(LogSeverity severity, std::string_view text, const Object* context) {
    // The text is copied because a string_view may not outlive the call; the context stays a bare
    // pointer, which the record does not keep alive.
    _records.push_back(Record{severity, std::string(text), context});
}

bool CapturingLogSink::Contains(std::string_view text) const {
    return std::ranges::any_of(
        _records, [&](const Record& record) { return record.Text.find(text) != std::string::npos; });
}

bool CapturingLogSink::Contains(LogSeverity severity, std::string_view text) const {
    return std::ranges::any_of(_records, [&](const Record& record) {
        return record.Severity == severity && record.Text.find(text) != std::string::npos;
    });
}

std::size_t CapturingLogSink::Count(LogSeverity severity) const {
    return static_cast<std::size_t>(
        std::ranges::count_if(_records, [&](const Record& record) { return record.Severity == severity; }));
}

std::vector<std::string> CapturingLogSink::Texts() const {
    std::vector<std::string> texts;
    texts.reserve(_records.size());
    for (const Record& record : _records) {
        texts.push_back(record.Text);
    }
    return texts;
}

}  // namespace engine
