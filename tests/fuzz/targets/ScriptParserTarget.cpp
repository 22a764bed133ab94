// One input is the text of an automation script, parsed as --script parses it: every input must
// end in a script or one error line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const app::Script::ParseResult parsed = app::Script::Parse(text, "fuzz.txt");
    static_cast<void>(parsed);
    return 0;
}
