#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/ContentReport.h"

namespace engine {

// The content directory (the program's --content DIR) and the one way files are read from it.
// Everything names files by content path: relative to this directory, '/'-separated, such as
// "configs/GameConfigs.json". Problems go into the caller's report under that path. A path that
// breaks the rules of ContentPath names no file: nothing outside the directory is ever read.
class ContentRoot {
public:
    explicit ContentRoot(std::filesystem::path directory);

    const std::filesystem::path& Directory() const { return _directory; }
    std::filesystem::path FullPath(std::string_view contentPath) const;
    bool Exists(std::string_view contentPath) const;

    // Reports "file not found", "not a content path" or a parse error with its line and column.
    // JSON is read by ContentJsonParser (comments, the depth limit, duplicate keys).
    std::optional<std::string> ReadText(std::string_view contentPath, ContentReport& report) const;
    std::optional<nlohmann::json> ReadJson(std::string_view contentPath, ContentReport& report) const;

    // Content paths of the files under `folder` (recursively) whose names end in `extension`,
    // sorted so that loading order never depends on the file system.
    std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension) const;

private:
    bool LeadsInside(std::string_view contentPath) const;
    std::filesystem::path _directory;
};

}  // namespace engine
