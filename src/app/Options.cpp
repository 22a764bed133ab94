/*
 * Hands both parsing and the help text to OptionTable, which holds the option rows.
 */
#include "app/Options.h"

#include "app/OptionTable.h"

namespace app {

Options::Result Options::Parse(const std::vector<std::string>& arguments) {
    return OptionTable::Parse(arguments);
}

std::string Options::Usage() {
    return OptionTable::Help();
}

}  // namespace app
