// The art review runs the real program headless and reports, through the state dump, what its
// scene holds: every template of the content folder and every weapon icon, effects still playing
// long after their first copies removed themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "support/GameRun.h"
#include "support/TempDir.h"

namespace zm::test {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(ZM_SOURCE_DIR) / "content";

// Content paths of the files under `folder`, with or without their extension.
std::set<std::string> ContentFiles(const std::string& folder, bool keepExtension) {
    std::set<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(kContent / folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") {
            continue;
        }
        fs::path relative = fs::relative(entry.path(), kContent);
        if (!keepExtension) {
            relative.replace_extension();
        }
        paths.insert(relative.generic_string());
    }
    return paths;
}

std::set<std::string> Listed(const nlohmann::json& list) {
    std::set<std::string> paths;
    for (const auto& path : list) {
        EXPECT_TRUE(paths.insert(path.get<std::string>()).second) << "shown twice: " << path;
    }
    return paths;
}

class GalleryRunTest : public ::testing::Test {
protected:
    TempDir dir;
    fs::path dump = dir.Path() / "out.json";

    GameRun Run(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"--headless", "--content", kContent.string(), "--data-dir",
                                             (dir.Path() / "data").string(), "--dump-state", dump.string()});
        return RunGame(arguments);
    }
};

TEST_F(GalleryRunTest, ShowsEveryTemplateAndIconWithEveryEffectPlaying) {
    // Two whole effect cycles: the short effects have removed their first copies many times over,
    // and at a cycle's end every effect is a little way into a fresh play.
    GameRun run = Run({"--gallery", "--frames", "192"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json gallery = ReadJson(dump)["gallery"];
    EXPECT_EQ(gallery["page"], 1);
    EXPECT_GE(gallery["pages"].get<int>(), 2);
    EXPECT_EQ(Listed(gallery["templates"]), ContentFiles("templates", true));
    EXPECT_EQ(Listed(gallery["sprites"]), ContentFiles("sprites/weapons", false));
    EXPECT_GT(gallery["effects"].get<int>(), 0);
    EXPECT_EQ(gallery["effectsPlaying"], gallery["effects"]);
}

TEST_F(GalleryRunTest, PagesAreChosenByNumberOrAllAtOnce) {
    GameRun all = Run({"--gallery-page", "all", "--frames", "2"});
    ASSERT_EQ(all.exitCode, 0) << all.output;
    const nlohmann::json gallery = ReadJson(dump)["gallery"];
    EXPECT_EQ(gallery["page"], "all");
    const int pages = gallery["pages"].get<int>();

    GameRun last = Run({"--gallery-page", std::to_string(pages), "--frames", "2"});
    ASSERT_EQ(last.exitCode, 0) << last.output;
    EXPECT_EQ(ReadJson(dump)["gallery"]["page"], pages);

    GameRun beyond = Run({"--gallery-page", std::to_string(pages + 1), "--frames", "2"});
    EXPECT_EQ(beyond.exitCode, 2);
    EXPECT_NE(
        beyond.output.find("option --gallery-page: the gallery has " + std::to_string(pages) + " pages"),
        std::string::npos)
        << beyond.output;
}

}  // namespace
}  // namespace zm::test
