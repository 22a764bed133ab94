#pragma once

#include <filesystem>
#include <string_view>

namespace zm::test {

// A fresh directory under the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    // Writes a file below the directory, creating the folders on the way.
    void Write(const std::filesystem::path& relativePath, std::string_view text) const;

private:
    std::filesystem::path _path;
};

// The directory the test runner made for the running test; also in $XDG_DATA_HOME.
const std::filesystem::path& CurrentTestDataDir();

}  // namespace zm::test
