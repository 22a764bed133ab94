/*
 * Creates a uniquely named folder, fills it on request and deletes it with its contents.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace zm::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zm-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real name.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary directory");
    }
    _path = pattern;
}

TempDir::~TempDir() {
    // With an error_code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TempDir::Write(const std::filesystem::path& relativePath, std::string_view text) const {
    const std::filesystem::path path = _path / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace zm::test
