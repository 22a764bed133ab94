#include "tools/AutomationDocs.h"

#include <fmt/format.h>
#include <string_view>

#include "app/OptionTable.h"
#include "app/ScriptCommandTable.h"

namespace Tarnwick {
namespace {

struct Section {
    std::string_view begin;
    std::string_view end;
    std::string (*table)();
};

constexpr Section kSections[] = {
    {"<!-- options: written by `zombie-merge-tool docs docs/automation.md`, do not edit -->",
     "<!-- end of options -->", &AutomationDocs::OptionTable},
    {"<!-- commands: written by `zombie-merge-tool docs docs/automation.md`, do not edit -->",
     "<!-- end of commands -->", &AutomationDocs::CommandTable},
};

// A '|' inside a cell would end it.
std::string Cell(std::string_view text) {
    std::string cell;
    for (char c : text) {
        if (c == '|') {
            cell += '\\';
        }
        cell += c;
    }
    return cell;
}

}  // namespace

std::string AutomationDocs::OptionTable() {
    std::string table = "| option | meaning |\n|---|---|\n";
    for (const app::OptionRow& row : app::OptionTable::Rows()) {
        table += fmt::format("| `{}` | {} |\n", Cell(app::OptionTable::Synopsis(row)), row.docs);
    }
    return table;
}

std::string AutomationDocs::CommandTable() {
    std::string table = "| command | effect | runs frames |\n|---|---|---|\n";
    for (const app::ScriptCommandRow& row : app::ScriptCommandTable::Rows()) {
        table += fmt::format("| `{}` | {} | {} |\n", Cell(app::ScriptCommandTable::Synopsis(row)),
                             row.effect.empty() ? row.help : row.effect, row.runsFrames);
    }
    return table;
}

AutomationDocs::Outcome AutomationDocs::Rewrite(const std::string& document) {
    Outcome outcome;
    outcome.Text = document;
    for (const Section& section : kSections) {
        const std::size_t begin = outcome.Text.find(section.begin);
        const std::size_t end = outcome.Text.find(section.end);
        if (begin == std::string::npos || end == std::string::npos || end < begin) {
            outcome.IsOk = false;
            outcome.Error = fmt::format("the markers \"{}\" and \"{}\" must stand in that order", section.begin,
                                        section.end);
            return outcome;
        }
        const std::size_t from = begin + section.begin.size();
        std::string table = section.table();
        table.insert(table.begin(), '\n');
        outcome.Text.replace(from, end - from, table);
    }
    return outcome;
}

}  // namespace Tarnwick
