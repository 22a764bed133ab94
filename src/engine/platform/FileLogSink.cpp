/*
 * Keeps one owned file handle that doubles as the open state: it is null until Open succeeds and
 * again after Close. Open moves the previous file aside before creating the new one, and Write
 * drops its line while the handle is null.
 */
#include "engine/platform/FileLogSink.h"

#include <cerrno>
#include <cstring>

#include "engine/platform/DataDirectory.h"
#include "engine/platform/RichText.h"

namespace engine {

bool FileLogSink::Open(const std::filesystem::path& path) {
    // Closing first means an Open that fails at a later step leaves no earlier file still
    // receiving lines.
    Close();
    _path = path;
    if (std::string problem = DataDirectory::CheckRegularFile(path); !problem.empty()) {
        _openError = problem;
        return false;
    }
    std::error_code ignored;
    if (std::filesystem::exists(path, ignored)) {
        std::filesystem::path previous = path;
        previous += ".1";
        // A failed rename does not stop the open: the "wb" below then empties the old file instead
        // of keeping it.
        std::filesystem::rename(path, previous, ignored);
    }
    _file.reset(std::fopen(path.c_str(), "wb"));
    if (_file == nullptr) {
        _openError = "cannot open " + path.string() + ": " + std::strerror(errno);
        return false;
    }
    _openError.clear();
    return true;
}

void FileLogSink::Close() {
    _file.reset();
}

void FileLogSink::Write(LogSeverity severity, std::string_view text, const Object*) {
    if (_file == nullptr) {
        return;
    }
    std::string line(SeverityPrefix(severity));
    line += RichText::StripTags(text);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), _file.get());
    std::fflush(_file.get());
}

std::string_view FileLogSink::SeverityPrefix(LogSeverity severity) {
    switch (severity) {
        case LogSeverity::Warning:
            return "[W] ";
        case LogSeverity::Error:
            return "[E] ";
        case LogSeverity::Info:
            break;
    }
    return "[I] ";
}

}  // namespace engine
