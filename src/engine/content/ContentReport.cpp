/*
 * Keeps problems in the order they are reported and turns them into text. Error and Warning append
 * to one shared list, which FirstError, Lines and ToString then read.
 */
#include "engine/content/ContentReport.h"

#include <utility>

namespace engine {

std::string ContentProblem::Format() const {
    const std::string severity = Severity == ContentSeverity::Warning ? "warning: " : "";
    return severity + "content/" + File + ": " + PathAndText();
}

std::string ContentProblem::PathAndText() const {
    return Path.empty() ? Text : Path + ": " + Text;
}

void ContentReport::Error(std::string file, std::string path, std::string text) {
    _problems.push_back({ContentSeverity::Error, std::move(file), std::move(path), std::move(text)});
    // Must rise with each stored error: WarningCount subtracts it from the list's size, so five
    // problems with two errors give three warnings.
    ++_errorCount;
}

void ContentReport::Warning(std::string file, std::string path, std::string text) {
    _problems.push_back({ContentSeverity::Warning, std::move(file), std::move(path), std::move(text)});
}

// The pointer refers into _problems, so a later Error or Warning can reallocate the list and leave
// it dangling.
const ContentProblem* ContentReport::FirstError() const {
    for (const ContentProblem& problem : _problems) {
        if (problem.Severity == ContentSeverity::Error) {
            return &problem;
        }
    }
    return nullptr;
}

std::vector<std::string> ContentReport::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(_problems.size());
    for (const ContentProblem& problem : _problems) {
        lines.push_back(problem.Format());
    }
    return lines;
}

std::string ContentReport::ToString() const {
    std::string text;
    for (const std::string& line : Lines()) {
        text += line + "\n";
    }
    return text;
}

}  // namespace engine
