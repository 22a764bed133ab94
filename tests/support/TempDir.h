#pragma once

#include <filesystem>

namespace zm::test {

// A fresh directory under the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// The directory the test runner made for the running test; also in $XDG_DATA_HOME.
const std::filesystem::path& CurrentTestDataDir();

}  // namespace zm::test
