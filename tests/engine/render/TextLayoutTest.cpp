#include <gtest/gtest.h>

#include "engine/render/TextLayout.h"

namespace engine {
namespace {

TEST(TextLayoutTest, Utf8DecodesToCharactersAndSurvivesBrokenBytes) {
    struct Case {
        std::string text;
        std::vector<char32_t> characters;
    };
    const Case cases[] = {
        {"Ab", {U'A', U'b'}},
        {"\xC3\xA9", {U'\u00E9'}},                       // é
        {"\xE2\x82\xAC", {U'\u20AC'}},                   // €
        {"\xF0\x9F\x98\x80", {U'\U0001F600'}},           // an emoji
        {"\xC3", {U'\uFFFD'}},                           // cut short
        {"\x80x", {U'\uFFFD', U'x'}},                    // a stray continuation byte
        {"\xE2\x28\xA1", {U'\uFFFD', U'(', U'\uFFFD'}},  // a broken sequence resumes at the next byte
    };
    for (const Case& c : cases) {
        std::vector<char32_t> decoded;
        for (std::size_t i = 0; i < c.text.size();) {
            decoded.push_back(TextLayout::NextCharacter(c.text, i));
        }
        EXPECT_EQ(decoded, c.characters) << c.text;
    }
    EXPECT_EQ(TextLayout::LineCount("one\ntwo\n"), 3);
}

}  // namespace
}  // namespace engine
