#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Writes content JSON the way authors lay it out, so that a file a tool rewrites stays readable and
// a rewrite that changes nothing leaves the file byte for byte as it was: an object or array that
// fits on its line is written on one line ({"a": 1, "b": [0, 1]}), anything longer opens up with
// one member per line, indented by two spaces. Key order is kept. tools/generate_content.py lays
// out the files it generates with the same rule.
class ContentJsonWriter {
public:
    // Lines longer than this (indentation and key included) open up.
    static constexpr std::size_t kWidth = 110;

    // The document and a final line break.
    static std::string Write(const nlohmann::ordered_json& document);

private:
    static void WriteValue(const nlohmann::ordered_json& value, std::size_t indent, std::size_t prefixLength,
                           std::string& out);
    static void WriteCompact(const nlohmann::ordered_json& value, std::string& out);
};

}  // namespace engine
