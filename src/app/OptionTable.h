#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/Options.h"

namespace app {

// A command-line option: its name, how its value is read into Options, and its texts for --help and
// docs/automation.md's table (`zombie-merge-tool docs` writes that table).
struct OptionRow {
    std::string_view name = {};   // "--dt"
    std::string_view value = {};  // the value's placeholder ("SECONDS"); empty for a flag, which takes none
    // Reads the value (a flag gets an empty text) into the options; false when the option does not
    // take it, which is refused as "option NAME: expected EXPECTED, got "VALUE"".
    bool (*apply)(const std::string& value, Options& options) = nullptr;
    std::string expected = {};
    std::string help = {};  // --help's text; each '\n' goes on under the previous line
    std::string docs = {};  // the docs' "meaning" column (markdown)
    // Runs once the whole line is read, given or not, for rules between options: the problem, or an
    // empty text.
    std::string (*check)(const Options& options) = nullptr;
    std::string_view alias = {};  // a second name ("-h"), not listed
};

// Every option, as one table: Options::Parse, --help and the docs' option table all read it. An option
// is one row here (OptionTable.cpp) plus its field in Options.
class OptionTable {
public:
    static const std::vector<OptionRow>& Rows();
    static const OptionRow* Find(std::string_view name);
    static Options::Result Parse(const std::vector<std::string>& arguments);
    // "--vsync on|off"
    static std::string Synopsis(const OptionRow& row);
    // What --help prints.
    static std::string Help();
};

}  // namespace app
