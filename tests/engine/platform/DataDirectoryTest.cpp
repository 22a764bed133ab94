/*
 * Checks how the data directory is chosen and how it is made ready for use. Resolve picks a path
 * from an explicit argument and two environment variables, and Prepare then creates the directory
 * and returns an error text that is empty on success. Tests that touch the disk work inside a
 * temporary directory, and the environment is changed through a scoped guard.
 */
#include "engine/platform/DataDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets or unsets one variable for the scope and restores what was there.
class ScopedEnvironment {
public:
    // An absent value unsets the variable, whereas an empty string sets it to empty; the cases
    // below need both. The name is kept as a pointer, so it must outlive the guard, as a string
    // literal does.
    ScopedEnvironment(const char* name, std::optional<std::string> value) : _name(name) {
        // The old value is copied into a string before the change, because setenv may invalidate
        // what getenv returned. A variable that was not set leaves _old empty, and the destructor
        // then unsets it.
        if (const char* old = std::getenv(name))
            _old = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        if (_old) {
            setenv(_name, _old->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }
    // A copy would restore the variable a second time, possibly after someone else had changed it.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST(DataDirectoryTest, ResolvesTheExplicitDirectoryThenXdgDataHomeThenHome) {
    // An empty or relative XDG_DATA_HOME is passed over in favour of HOME, and with neither
    // variable set the path is empty.
    const struct {
        const char* name;
        const char* explicitDirectory;
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
        fs::path expected;
    } cases[] = {
        {"explicit wins", "/games/zm", "/xdg", "/home/p", "/games/zm"},
        {"data home", "", "/xdg", "/home/p", "/xdg/zombie-merge"},
        {"empty data home", "", "", "/home/p", "/home/p/.local/share/zombie-merge"},
        {"relative data home", "", "relative/dir", "/home/p", "/home/p/.local/share/zombie-merge"},
        {"no data home", "", std::nullopt, "/home/p", "/home/p/.local/share/zombie-merge"},
        {"nothing known", "", std::nullopt, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both guards last for one round of the loop, so no case sees the variables of the one
        // before.
        const ScopedEnvironment dataHome("XDG_DATA_HOME", c.dataHome);
        const ScopedEnvironment home("HOME", c.home);
        EXPECT_EQ(DataDirectory::Resolve(c.explicitDirectory).Path(), c.expected);
    }
}

TEST(DataDirectoryTest, PrepareCreatesTheDirectoryWithItsParentsAndLeavesNoProbe) {
    const zm::test::TempDir dir;
    const DataDirectory data(dir.Path() / "a" / "b" / "zombie-merge");
    EXPECT_EQ(data.Prepare(), "");
    EXPECT_TRUE(fs::is_directory(data.Path()));
    // Nothing written while testing the directory may stay behind.
    EXPECT_TRUE(fs::is_empty(data.Path()));
    EXPECT_EQ(data.File("save.db"), data.Path() / "save.db");
}

TEST(DataDirectoryTest, PrepareNamesTheDirectoryWhenItCannotBeUsed) {
    const zm::test::TempDir dir;
    std::ofstream(dir.Path() / "file") << "x";
    // A regular file already has the first path, and the second lies below that file, so neither
    // can become a directory.
    for (const fs::path& path : {dir.Path() / "file", dir.Path() / "file" / "below"}) {
        const std::string error = DataDirectory(path).Prepare();
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
    }
    // An empty path, which is what Resolve gives when nothing is known, is reported as an error
    // too.
    EXPECT_FALSE(DataDirectory(fs::path()).Prepare().empty());
}

}  // namespace
}  // namespace engine
