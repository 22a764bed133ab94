/*
 * Picks the directory for the game's files and checks that it can be used. Resolve only computes a
 * path and touches no disk, so a failed lookup shows up later, as the empty path Prepare rejects.
 * Prepare then creates the directory and ends with the write probe. Problems come back as text,
 * where empty means success.
 */
#include "engine/platform/DataDirectory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

// The desktop convention ignores unset, empty and relative values.
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr)
        return {};
    std::filesystem::path path(value);
    // An empty value makes an empty path, which is not absolute, so it ends up the same as an
    // unset variable.
    return path.is_absolute() ? path : std::filesystem::path();
}

std::string Failure(std::string_view what, const std::filesystem::path& directory, int error) {
    return std::string(what) + " " + directory.string() + ": " + std::generic_category().message(error);
}

}  // namespace

DataDirectory DataDirectory::Resolve(std::string_view explicitDirectory) {
    if (!explicitDirectory.empty())
        return DataDirectory(std::filesystem::path(explicitDirectory));
    const std::filesystem::path dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME");
    // With XDG_DATA_HOME set to the relative "data" and HOME to "/home/a", this test fails and the
    // result is "/home/a/.local/share/zombie-merge".
    if (!dataHome.empty())
        return DataDirectory(dataHome / kApplicationFolder);
    const std::filesystem::path home = AbsoluteFromEnvironment("HOME");
    if (!home.empty())
        return DataDirectory(home / ".local" / "share" / kApplicationFolder);
    return DataDirectory(std::filesystem::path());
}

std::string DataDirectory::Prepare() const {
    if (_path.empty())
        return "cannot find a data directory: neither XDG_DATA_HOME nor HOME is set";
    std::error_code error;
    std::filesystem::create_directories(_path, error);
    if (error)
        return Failure("cannot create data directory", _path, error.value());
    if (!std::filesystem::is_directory(_path, error)) {
        return "cannot use data directory " + _path.string() + ": not a directory";
    }
    return CheckWritable(_path);
}

std::string DataDirectory::CheckWritable(const std::filesystem::path& directory, std::string_view what) {
    // The process id keeps two programs sharing a directory from removing each other's probe.
    const std::filesystem::path probe = directory / (".write-probe-" + std::to_string(getpid()));
    // O_TRUNC without O_EXCL lets a probe left over under the same process id be reused instead of
    // failing the check.
    const int descriptor = open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return Failure("cannot write to " + std::string(what), directory, errno);
    close(descriptor);
    if (unlink(probe.c_str()) != 0)
        return Failure("cannot remove files in " + std::string(what), directory, errno);
    return {};
}

std::string DataDirectory::CheckRegularFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    // The type is tested before `error` because a missing file can set the error too, yet counts
    // as usable here. Symbolic links are followed, so a link to a regular file passes.
    if (status.type() == std::filesystem::file_type::not_found ||
        status.type() == std::filesystem::file_type::regular) {
        return {};
    }
    if (error) {
        return "cannot open " + file.string() + ": " + error.message();
    }
    const char* what = status.type() == std::filesystem::file_type::directory ? "a directory" : "not a regular file";
    return "cannot open " + file.string() + ": it is " + std::string(what);
}

}  // namespace engine
