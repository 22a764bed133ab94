/*
 * Stores content problems in the order they are reported and turns them into text. Errors and
 * warnings share one list, with a separate count for the errors.
 */
#include "engine/content/ContentReport.h"

#include <utility>

namespace engine {

std::string ContentProblem::Format() const {
    std::string line = Severity == ContentSeverity::Warning ? "warning: " : "";
    line += "content/" + File + ": ";
    if (!Path.empty()) {
        line += Path + ": ";
    }
    return line + Text;
}

void ContentReport::Error(std::string file, std::string path, std::string text) {
    _problems.push_back({ContentSeverity::Error, std::move(file), std::move(path), std::move(text)});
    // Must grow with each error added: WarningCount is the list's size minus this number.
    ++_errorCount;
}

void ContentReport::Warning(std::string file, std::string path, std::string text) {
    _problems.push_back({ContentSeverity::Warning, std::move(file), std::move(path), std::move(text)});
}

std::vector<std::string> ContentReport::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(_problems.size());
    for (const ContentProblem& problem : _problems) {
        lines.push_back(problem.Format());
    }
    return lines;
}

// Every line, the last included, ends in a line break; an empty report gives an empty string.
std::string ContentReport::ToString() const {
    std::string text;
    for (const std::string& line : Lines()) {
        text += line + "\n";
    }
    return text;
}

}  // namespace engine
