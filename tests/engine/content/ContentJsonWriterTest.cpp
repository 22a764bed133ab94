/*
 * Checks the layout rule of the content writer: a value stays on one line while it fits the width,
 * and otherwise opens up with one member per line. Each case gives an input and the exact text
 * expected, and every result is parsed again to show that only the layout changed.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/ContentJsonWriter.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

TEST(ContentJsonWriterTest, KeepsWhatFitsOnALineAndOpensTheRest) {
    struct Case {
        const char* Name;
        std::string Input;
        std::string Expected;
    };
    // Long enough to force its object open. A string can't be split, so its own line runs to 113
    // columns: 2 of indent, 8 for the key, 102 for the quoted text and a comma.
    const std::string longName(100, 'x');
    const Case cases[] = {
        {"a short document stays on one line, in key order, numbers as read",
         R"({"z": 1, "a": [0.5, 2.0, -3], "m": {"ok": true, "none": null}})",
         "{\"z\": 1, \"a\": [0.5, 2.0, -3], \"m\": {\"ok\": true, \"none\": null}}\n"},
        {"empty containers stay closed", R"({"nodes": [], "fields": {}})",
         "{\"nodes\": [], \"fields\": {}}\n"},
        {"a member too long for its line opens up, its short neighbours stay closed",
         R"({"name": ")" + longName + R"(", "position": [1, 2, 3]})",
         "{\n  \"name\": \"" + longName + "\",\n  \"position\": [1, 2, 3]\n}\n"},
        // At 4 spaces deep behind `"k": `, a 97-letter string in brackets ends exactly at column 110.
        {"the indentation and the key count toward the width, which is inclusive",
         R"({"a": {"k": [")" + std::string(97, 'y') + R"("]}})",
         "{\n  \"a\": {\n    \"k\": [\"" + std::string(97, 'y') + "\"]\n  }\n}\n"},
        {"one character more opens the list too", R"({"a": {"k": [")" + std::string(98, 'y') + R"("]}})",
         "{\n  \"a\": {\n    \"k\": [\n      \"" + std::string(98, 'y') + "\"\n    ]\n  }\n}\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Parsed as ordered JSON because the default type sorts its keys, and the first case
        // expects z before a.
        const Json document = Json::parse(c.Input);
        const std::string written = ContentJsonWriter::Write(document);
        EXPECT_EQ(written, c.Expected);
        // Compares compact dumps, which ignore spacing but still show a changed value or key
        // order.
        EXPECT_EQ(Json::parse(written).dump(), document.dump());
    }
}

}  // namespace
}  // namespace engine
