#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/content/ContentReport.h"

namespace engine {

// The one JSON parser for content and for the files the authoring tools rewrite. Beyond plain JSON
// it accepts // and /* */ comments, and it refuses what would otherwise abort or exhaust a reader
// further on: numbers no double can hold, and nesting deeper than kMaxDepth. A key written twice
// in one object is a warning (the last value wins).
//
// Problems go into the report under `file`, with the JSON path where one helps:
//     _weapons[0].ShootingRate: number out of range: 1e999
class ContentJsonParser {
public:
    // Arrays and objects inside one another; the shipped content nests at most 22 deep. A node
    // takes two (its object and its children), so a file holds at most 63 levels of nodes, which
    // bounds the scene loader's recursion through a file.
    static constexpr std::size_t kMaxDepth = 128;

    // Json is nlohmann::json or nlohmann::ordered_json.
    template <class Json>
    static std::optional<Json> Parse(std::string_view text, const std::string& file, ContentReport& report);

    // Reads a file outside any content folder (a tool's argument); problems are filed under the path
    // as given.
    template <class Json>
    static std::optional<Json> ParseFile(const std::filesystem::path& path, ContentReport& report);

    // nlohmann's messages start with "[json.exception.parse_error.101] "; the id helps nobody fixing
    // a file, the line and column that follow do.
    static std::string ErrorText(const nlohmann::json::exception& error);
};

}  // namespace engine
