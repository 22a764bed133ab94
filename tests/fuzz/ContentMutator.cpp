/*
 * Makes one random change to a JSON text and describes it. Mutate picks a kind of change; the
 * kinds that need a number or string find one with PickNumber or PickString, and fall back to
 * InsertByte if there is none. The text is scanned as raw characters and not parsed, so it may
 * already be malformed. Splice builds the changed copies except for truncation, and random choices
 * go through Below, so the order of those calls decides what a seed produces.
 */
#include "fuzz/ContentMutator.h"

#include <cctype>
#include <vector>

#include <fmt/format.h>

namespace zm::test {
namespace {

// The caller must pass an index inside the text. Only the character before is looked at, so a
// digit after a space inside a string counts too.
bool StartsNumber(std::string_view text, std::size_t at) {
    const char c = text[at];
    const bool digitOrSign = std::isdigit(static_cast<unsigned char>(c)) || c == '-';
    // Not inside a name such as "Level01": a number starts after a separator.
    const char before = at == 0 ? ' ' : text[at - 1];
    return digitOrSign && (before == ' ' || before == ':' || before == '[' || before == ',' || before == '\n');
}

// Returns the index just past the number. It takes any run of number characters without checking
// their order: "-1.5e+3," ends at the comma, and "1-2" is one token.
std::size_t NumberEnd(std::string_view text, std::size_t at) {
    std::size_t end = at + 1;
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.' ||
                                 text[end] == 'e' || text[end] == 'E' || text[end] == '-' || text[end] == '+')) {
        ++end;
    }
    return end;
}

// Replaces the half-open range from begin to end. Equal bounds insert, and an empty replacement
// deletes; neither bound may lie past the end of the text, or substr throws.
std::string Splice(std::string_view text, std::size_t begin, std::size_t end, std::string_view with) {
    std::string result(text.substr(0, begin));
    result += with;
    result += text.substr(end);
    return result;
}

}  // namespace

// The result can equal the input, for instance when the number 0 is replaced by "0".
std::string ContentMutator::Mutate(std::string_view text, std::string& description) {
    switch (Below(5)) {
        case 0:
            return ReplaceNumber(text, description);
        case 1:
            return ReplaceString(text, description);
        case 2:
            return ReplaceValue(text, description);
        case 3:
            return CutOrRepeat(text, description);
        default:
            return InsertByte(text, description);
    }
}

std::string ContentMutator::ReplaceNumber(std::string_view text, std::string& description) {
    Token token;
    if (!PickNumber(text, token)) {
        return InsertByte(text, description);
    }
    // The values sit at the edges of common types: 1e999 overflows a double, 1e39 only a float,
    // 2147483648 is one past a signed 32-bit integer and 9223372036854775808 one past a 64-bit
    // one. 0.5 and 3.9 are fractions where a whole number may be wanted.
    const std::string_view with = Choose({"1e999", "-1e999", "1e400", "1e39", "-1e39", "-1", "0", "-0", "2147483648",
                                          "-2147483649", "9223372036854775808", "1e-50", "0.5", "3.9", "1000000000",
                                          "99999", "-99999"});
    description = fmt::format("number at {} -> {}", token.begin, with);
    return Splice(text, token.begin, token.end, with);
}

std::string ContentMutator::ReplaceString(std::string_view text, std::string& description) {
    Token token;
    if (!PickString(text, token)) {
        return InsertByte(text, description);
    }
    // A string token includes both quotes, so it is at least two long and the subtraction can't
    // wrap.
    const std::string original(text.substr(token.begin + 1, token.end - token.begin - 2));
    std::string with;
    switch (Below(8)) {
        case 0:
            with = "\"\"";
            break;
        case 1:
            with = "\"../../" + original + "\"";
            break;
        case 2:
            with = "\"/etc/passwd\"";
            break;
        case 3:
            with = "\"" + original + "x\"";
            break;
        case 4:
            with = "\"templates/../configs/GameConfigs.json\"";
            break;
        case 5:
            with = "\"" + std::string(5000, 'A') + "\"";
            break;
        case 6:
            // The doubled backslashes put JSON escapes into the text, a null character and half of
            // a surrogate pair, which appear only when a reader decodes them.
            with = "\"\\u0000\\ud800" + original + "\"";
            break;
        default:
            with = "\"Stage/" + original + "/..\"";
            break;
    }
    // Shortened so that the 5000 letter case doesn't flood the report.
    description = fmt::format("string at {} -> {}", token.begin, with.substr(0, 60));
    return Splice(text, token.begin, token.end, with);
}

std::string ContentMutator::ReplaceValue(std::string_view text, std::string& description) {
    Token token;
    // Only the kind drawn here is tried: a text with numbers but no strings can still end in
    // InsertByte.
    const bool found = Below(2) == 0 ? PickNumber(text, token) : PickString(text, token);
    if (!found) {
        return InsertByte(text, description);
    }
    if (Below(20) == 0) {
        // Far deeper than any real content, as a hostile file would be.
        const std::size_t depth = 1000 + Below(30000);
        description = fmt::format("value at {} -> {} nested arrays", token.begin, depth);
        return Splice(text, token.begin, token.end, std::string(depth, '[') + std::string(depth, ']'));
    }
    const std::string_view with = Choose({"null", "true", "[]", "{}", "7", "\"x\"", "[[[[[[[[[[]]]]]]]]]]",
                                          "{\"a\": {\"b\": {\"c\": null}}}", "[1e999]"});
    description = fmt::format("value at {} -> {}", token.begin, with);
    return Splice(text, token.begin, token.end, with);
}

std::string ContentMutator::CutOrRepeat(std::string_view text, std::string& description) {
    if (text.empty()) {
        return InsertByte(text, description);
    }
    const std::size_t begin = Below(text.size());
    // The piece stays inside the text: with 10 bytes and begin 7, at most 3 are left, so the
    // length is 1 to 3.
    const std::size_t length = 1 + Below(std::min<std::size_t>(200, text.size() - begin));
    switch (Below(3)) {
        case 0:
            description = fmt::format("cut {} bytes at {}", length, begin);
            return Splice(text, begin, begin + length, "");
        case 1:
            description = fmt::format("repeat {} bytes at {}", length, begin);
            // The copy goes in front of the piece: repeating 2 bytes at 1 turns "abcd" into
            // "abcbcd".
            return Splice(text, begin, begin, text.substr(begin, length));
        default:
            description = fmt::format("truncate at {}", begin);
            return std::string(text.substr(0, begin));
    }
}

std::string ContentMutator::InsertByte(std::string_view text, std::string& description) {
    // The extra position allows appending, and lets this work on an empty text, which makes it a
    // fallback for the other mutations.
    const std::size_t at = Below(text.size() + 1);
    const std::string_view byte = Choose({"{", "}", "[", "]", ",", ":", "\"", "0", "a", "\\", "/", "\xff", "\t"});
    // The cast keeps the byte 0xff from being formatted as a negative number where char is signed.
    description = fmt::format("insert byte {:#04x} at {}", static_cast<unsigned char>(byte[0]), at);
    return Splice(text, at, at, byte);
}

// Collects the starts of all numbers first, so that the draw is among whole tokens. In "[12, 7]"
// these are 1 and 5. If there are none, token is left unchanged.
bool ContentMutator::PickNumber(std::string_view text, Token& token) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (StartsNumber(text, i)) {
            starts.push_back(i);
            i = NumberEnd(text, i) - 1;
        }
    }
    if (starts.empty()) {
        return false;
    }
    token.begin = starts[Below(starts.size())];
    token.end = NumberEnd(text, token.begin);
    return true;
}

// Object keys count as strings too, so a replacement can hit a key as well as a value. For "a":
// "b" the tokens are 0 to 3 and 5 to 8, with the end exclusive.
bool ContentMutator::PickString(std::string_view text, Token& token) {
    std::vector<Token> strings;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '"') {
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && text[end] != '"') {
            // A backslash takes the next character with it, so an escaped quote doesn't end the
            // string. This can step one past the end of the text, hence the >= below.
            end += text[end] == '\\' ? 2 : 1;
        }
        if (end >= text.size()) {
            break;
        }
        strings.push_back({i, end + 1});
        // Going on after the closing quote keeps it from being read as the start of another
        // string.
        i = end;
    }
    if (strings.empty()) {
        return false;
    }
    token = strings[Below(strings.size())];
    return true;
}

// The list must not be empty. The views passed in point at string literals, so the result outlives
// the temporary list.
std::string_view ContentMutator::Choose(std::initializer_list<std::string_view> choices) {
    return choices.begin()[Below(choices.size())];
}

// Gives an index from 0 to bound - 1, relying on Range to leave out its upper limit. The bound has
// to fit in an int; a bound of 0 gives 0 without drawing a random number.
std::size_t ContentMutator::Below(std::size_t bound) {
    return bound == 0 ? 0 : static_cast<std::size_t>(_random.Range(0, static_cast<int>(bound)));
}

}  // namespace zm::test
