#pragma once

#include <string>
#include <vector>

namespace engine {

enum class ContentSeverity { Error, Warning };

// One problem found in authored content, located by file (a content path such as
// "configs/WeaponsDataContainer.json") and JSON path (such as "_weapons[3].ShootingRate").
struct ContentProblem {
    ContentSeverity Severity = ContentSeverity::Error;
    std::string File;
    std::string Path;
    std::string Text;

    // "content/<file>: <path>: <text>", with "warning: " in front of warnings and the path left out
    // when the problem concerns the whole file.
    std::string Format() const;
    // "<path>: <text>", or the text alone: for a tool that names the file its own way.
    std::string PathAndText() const;
};

// Collects every problem a load finds. Loading never stops at the first problem: an author fixing
// content wants the whole list in one run, and the game decides afterwards whether errors are fatal.
class ContentReport {
public:
    void Error(std::string file, std::string path, std::string text);
    void Warning(std::string file, std::string path, std::string text);

    const std::vector<ContentProblem>& Problems() const { return _problems; }
    int ErrorCount() const { return _errorCount; }
    int WarningCount() const { return static_cast<int>(_problems.size()) - _errorCount; }
    bool HasErrors() const { return _errorCount > 0; }
    const ContentProblem* FirstError() const;

    // Every problem formatted, in the order found.
    std::vector<std::string> Lines() const;
    std::string ToString() const;

private:
    std::vector<ContentProblem> _problems;
    int _errorCount = 0;
};

}  // namespace engine
