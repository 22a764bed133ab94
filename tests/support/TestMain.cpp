// Test runner entry: gives every test its own empty data directory through $XDG_DATA_HOME, so no
// test can read or damage a player's save or another test's files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "support/TempDir.h"

namespace zm::test {
namespace {

std::unique_ptr<TempDir> g_current;

class DataDirPerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        g_current = std::make_unique<TempDir>();
        setenv("XDG_DATA_HOME", g_current->Path().c_str(), 1);
    }
    void OnTestEnd(const ::testing::TestInfo&) override { g_current.reset(); }
};

}  // namespace

const std::filesystem::path& CurrentTestDataDir() {
    return g_current->Path();
}

}  // namespace zm::test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new zm::test::DataDirPerTest);
    return RUN_ALL_TESTS();
}
