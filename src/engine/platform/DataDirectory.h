#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Where the game keeps what outlives a run (save.db, game.log). The program may name the directory
// (--data-dir); otherwise it follows the desktop convention for per-user application data.
class DataDirectory {
public:
    static constexpr std::string_view kApplicationFolder = "zombie-merge";

    explicit DataDirectory(std::filesystem::path path) : _path(std::move(path)) {}

    // `explicitDirectory` when given, else $XDG_DATA_HOME/zombie-merge, else
    // $HOME/.local/share/zombie-merge. The path is empty when none of these is known.
    static DataDirectory Resolve(std::string_view explicitDirectory = {});

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path File(std::string_view name) const { return _path / name; }

    // Creates the directory with its parents and proves it writable. Returns an empty text when
    // the directory is ready, else one line naming the directory and the reason.
    std::string Prepare() const;

    // Proves that files can be created in `directory` by creating and removing a probe file, since
    // permission bits alone do not tell about read-only mounts or access-control lists. Returns an
    // empty text on success, else one line naming the directory and the reason.
    // `what` names the folder in the message.
    static std::string CheckWritable(const std::filesystem::path& directory,
                                     std::string_view what = "data directory");

    // A file the game keeps there must be a regular file or not exist yet: opening a FIFO would block
    // the start forever, and a directory cannot be written. Returns an empty text when the file is
    // usable, else one line naming it and the reason.
    static std::string CheckRegularFile(const std::filesystem::path& file);

private:
    std::filesystem::path _path;
};

}  // namespace engine
