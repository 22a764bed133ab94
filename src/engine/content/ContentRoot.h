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
// "configs/GameConfigs.json". Problems go into the caller's report under that path.
class ContentRoot {
public:
    explicit ContentRoot(std::filesystem::path directory);

    const std::filesystem::path& Directory() const { return _directory; }
    std::filesystem::path FullPath(std::string_view contentPath) const;
    bool Exists(std::string_view contentPath) const;

    // Reports "file not found" or a parse error with its line and column. JSON files may carry
    // // and /* */ comments.
    std::optional<std::string> ReadText(std::string_view contentPath, ContentReport& report) const;
    std::optional<nlohmann::json> ReadJson(std::string_view contentPath, ContentReport& report) const;

    // Content paths of the files under `folder` (recursively) whose names end in `extension`,
    // sorted so that loading order never depends on the file system.
    std::vector<std::string> ListFiles(std::string_view folder, std::string_view extension) const;

    // "parse error at line 3, column 5: syntax error while parsing ...", for any JSON flavour.
    static std::string ParseErrorText(const nlohmann::json::parse_error& error);

private:
    std::filesystem::path _directory;
};

}  // namespace engine
