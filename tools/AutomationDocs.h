#pragma once

#include <string>

namespace Tarnwick {

// docs/automation.md's option and script-command tables, written from the program's own tables
// (app/OptionTable, app/ScriptCommandTable) so that the docs cannot drift from what the program takes.
// Each table sits between a start marker and an end marker; the prose around them is the author's.
class AutomationDocs {
public:
    struct Outcome {
        bool IsOk = true;
        std::string Error;  // a marker that is missing or out of order
        std::string Text;   // the document with its tables rewritten
    };

    static std::string OptionTable();
    static std::string CommandTable();
    // The document with the text between each pair of markers replaced by its table.
    static Outcome Rewrite(const std::string& document);
};

}  // namespace Tarnwick
