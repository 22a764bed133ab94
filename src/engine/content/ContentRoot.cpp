#include "engine/content/ContentRoot.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/content/ContentJsonParser.h"
#include "engine/content/ContentPath.h"

namespace engine {
ContentRoot::ContentRoot(std::filesystem::path directory) : _directory(std::move(directory)) {}

std::filesystem::path ContentRoot::FullPath(std::string_view contentPath) const {
    return _directory / std::filesystem::path(contentPath);
}

bool ContentRoot::Exists(std::string_view contentPath) const {
    std::error_code ignored;
    return ContentPath::IsValid(contentPath) &&
           std::filesystem::is_regular_file(FullPath(contentPath), ignored) && LeadsInside(contentPath);
}

// A content path is checked by its words; a symbolic link on the way could still lead elsewhere, so
// the file the system would open must lie inside the content folder too.
bool ContentRoot::LeadsInside(std::string_view contentPath) const {
    std::error_code error;
    const std::filesystem::path root = std::filesystem::canonical(_directory, error);
    if (error) {
        return false;
    }
    const std::filesystem::path file = std::filesystem::canonical(FullPath(contentPath), error);
    if (error) {
        return false;
    }
    const std::filesystem::path relative = file.lexically_relative(root);
    return !relative.empty() && *relative.begin() != "..";
}

std::optional<std::string> ContentRoot::ReadText(std::string_view contentPath, ContentReport& report) const {
    if (!ContentPath::IsValid(contentPath)) {
        report.Error(std::string(contentPath), "", "not a content path");
        return std::nullopt;
    }
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(FullPath(contentPath), error);
    if (status.type() != std::filesystem::file_type::not_found && error) {
        // A link to itself, a folder that may not be entered: the system's words say which.
        report.Error(std::string(contentPath), "", "cannot read the file: " + error.message());
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        report.Error(std::string(contentPath), "", "file not found");
        return std::nullopt;
    }
    if (!LeadsInside(contentPath)) {
        report.Error(std::string(contentPath), "", "the file is a link that leads outside the content folder");
        return std::nullopt;
    }
    std::ifstream stream(FullPath(contentPath), std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    if (!stream) {
        report.Error(std::string(contentPath), "", "cannot read the file");
        return std::nullopt;
    }
    return std::move(text).str();
}

std::optional<nlohmann::json> ContentRoot::ReadJson(std::string_view contentPath,
                                                    ContentReport& report) const {
    std::optional<std::string> text = ReadText(contentPath, report);
    if (!text) {
        return std::nullopt;
    }
    return ContentJsonParser::Parse<nlohmann::json>(*text, std::string(contentPath), report);
}

std::vector<std::string> ContentRoot::ListFiles(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> paths;
    std::error_code error;
    const std::filesystem::path start = FullPath(folder);
    for (auto it = std::filesystem::recursive_directory_iterator(start, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        // An entry whose kind cannot be told (a link to itself) is listed, so that reading it
        // reports why.
        std::error_code kindError;
        const bool isFile = it->is_regular_file(kindError);
        if ((!isFile && !kindError) || !name.ends_with(extension)) {
            continue;
        }
        // Lexically: resolving the links of an entry that is a loop would fail.
        paths.push_back(it->path().lexically_relative(_directory).generic_string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace engine
