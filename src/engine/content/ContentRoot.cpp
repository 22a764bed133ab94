/*
 * Resolves content paths against one directory and reads or lists the files there. ReadJson builds
 * on ReadText, which builds on Exists and FullPath, and the step that fails writes the report
 * entry, so the callers above it just pass the empty result on.
 */
#include "engine/content/ContentRoot.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

namespace engine {
ContentRoot::ContentRoot(std::filesystem::path directory) : _directory(std::move(directory)) {}

std::filesystem::path ContentRoot::FullPath(std::string_view contentPath) const {
    return _directory / std::filesystem::path(contentPath);
}

bool ContentRoot::Exists(std::string_view contentPath) const {
    // The overload with an error code makes a failed query count as "not there" instead of
    // throwing. Directories give false as well.
    std::error_code ignored;
    return std::filesystem::is_regular_file(FullPath(contentPath), ignored);
}

std::optional<std::string> ContentRoot::ReadText(std::string_view contentPath, ContentReport& report) const {
    if (!Exists(contentPath)) {
        report.Error(std::string(contentPath), "", "file not found");
        return std::nullopt;
    }
    std::ifstream stream(FullPath(contentPath), std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    // Tests the input stream, which is in a failed state when the file could not be opened. An
    // empty file marks only `text` as failed, so it comes back as an empty string, which ReadJson
    // then reports as a parse error.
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
    try {
        // The arguments are no callback, exceptions on, comments ignored. The exceptions are
        // needed, as the handler below takes the position text from them.
        return nlohmann::json::parse(*text, nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::parse_error& error) {
        report.Error(std::string(contentPath), "", ParseErrorText(error));
        return std::nullopt;
    }
}

std::vector<std::string> ContentRoot::ListFiles(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> paths;
    std::error_code error;
    const std::filesystem::path start = FullPath(folder);
    // A folder that does not exist sets the error code and yields an empty list. Stepping with
    // increment rather than ++ keeps later directory errors from throwing too; they end the walk.
    for (auto it = std::filesystem::recursive_directory_iterator(start, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!it->is_regular_file() || !name.ends_with(extension)) {
            continue;
        }
        // Relative to the content directory, not to `folder`, and with '/' on every platform, so
        // the results can be passed straight to ReadText or ReadJson.
        paths.push_back(std::filesystem::relative(it->path(), _directory).generic_string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the id helps nobody fixing a
// file, the line and column that follow do.
std::string ContentRoot::ParseErrorText(const nlohmann::json::parse_error& error) {
    const std::string message = error.what();
    // The first "] " closes the id; later ones belong to the message. Text without the prefix is
    // returned whole.
    const std::size_t end = message.find("] ");
    if (message.starts_with("[json.exception.") && end != std::string::npos) {
        return message.substr(end + 2);
    }
    return message;
}

}  // namespace engine
