/*
 * Lays out a JSON document recursively. WriteValue first renders a value on one line through
 * WriteCompact and keeps that text if it fits; otherwise it opens the container and decides anew
 * for each member. Output is appended to one shared string, so the order of the appends is the
 * layout.
 */
#include "engine/content/ContentJsonWriter.h"

namespace engine {

namespace {

constexpr std::size_t kIndentStep = 2;

// A key as JSON writes it, with the separator: `"name": `.
std::string KeyPrefix(const std::string& key) {
    // Letting the library dump the key escapes quotes and control characters in it.
    return nlohmann::ordered_json(key).dump() + ": ";
}

}  // namespace

std::string ContentJsonWriter::Write(const nlohmann::ordered_json& document) {
    std::string out;
    WriteValue(document, 0, 0, out);
    out += '\n';
    return out;
}

// The caller has already written the indentation and the key; prefixLength only tells how much of
// the line the key took.
void ContentJsonWriter::WriteValue(const nlohmann::ordered_json& value, std::size_t indent,
                                   std::size_t prefixLength, std::string& out) {
    std::string compact;
    WriteCompact(value, compact);
    const bool isContainer = value.is_object() || value.is_array();
    // At indent 2 behind `"_weapons": ` (12 characters), a compact form of 96 just fits 110 and
    // one of 97 opens up. Scalars cannot be split and stay whole at any length, and empty
    // containers stay {} or [].
    if (!isContainer || value.empty() || indent + prefixLength + compact.size() <= kWidth) {
        out += compact;
        return;
    }
    const std::string inner(indent + kIndentStep, ' ');
    out += value.is_object() ? "{\n" : "[\n";
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!first) {
            out += ",\n";
        }
        first = false;
        out += inner;
        std::size_t memberPrefix = 0;
        if (value.is_object()) {
            const std::string prefix = KeyPrefix(it.key());
            out += prefix;
            memberPrefix = prefix.size();
        }
        WriteValue(*it, indent + kIndentStep, memberPrefix, out);
    }
    out += '\n';
    out += std::string(indent, ' ');
    out += value.is_object() ? '}' : ']';
}

void ContentJsonWriter::WriteCompact(const nlohmann::ordered_json& value, std::string& out) {
    if (!value.is_object() && !value.is_array()) {
        out += value.dump();
        return;
    }
    out += value.is_object() ? '{' : '[';
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!first) {
            out += ", ";
        }
        first = false;
        // Only object iterators have a key; asking an array's iterator for one throws.
        if (value.is_object()) {
            out += KeyPrefix(it.key());
        }
        WriteCompact(*it, out);
    }
    out += value.is_object() ? '}' : ']';
}

}  // namespace engine
