#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/LogSink.h"

namespace engine {

// Keeps the log of one run in a file, as plain text: each line starts with its severity ("[I] ",
// "[W] ", "[E] ") and has the markup removed. Every line is flushed at once, so a crash loses
// nothing that was logged before it.
class FileLogSink : public LogSink {
public:
    // Creates the file afresh. The previous run's file, if any, is kept as "<path>.1" (replacing the
    // one before), so a line about the last start (a damaged save moved aside) survives the next one.
    // False when the file cannot be opened; OpenError() then says why, and writes are dropped until
    // an Open succeeds.
    bool Open(const std::filesystem::path& path);
    void Close();

    bool IsOpen() const { return _file != nullptr; }
    const std::filesystem::path& Path() const { return _path; }
    const std::string& OpenError() const { return _openError; }

    void Write(LogSeverity severity, std::string_view text, const Object* context) override;

    static std::string_view SeverityPrefix(LogSeverity severity);

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    std::unique_ptr<std::FILE, FileCloser> _file;
    std::filesystem::path _path;
    std::string _openError;
};

}  // namespace engine
