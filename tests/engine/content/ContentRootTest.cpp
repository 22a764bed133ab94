/*
 * Covers reading JSON below a content root, listing its files and loading layer names from its
 * settings. The tests share a fixture with a temporary folder, a root on that folder and a report;
 * they write files first, then read through the root and check both the result and the report.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/ContentRoot.h"
#include "engine/content/LayerNames.h"
#include "support/TempDir.h"

namespace engine {
namespace {

class ContentRootTest : public ::testing::Test {
protected:
    void Write(const std::string& contentPath, const std::string& text) {
        directory.Write(contentPath, text);
    }

    // Declared before root, which is built from its path; being destroyed in reverse order, the
    // folder also outlives the root.
    zm::test::TempDir directory;
    ContentRoot root{directory.Path()};
    ContentReport report;
};

TEST_F(ContentRootTest, ReadsJsonWithComments) {
    Write("configs/A.json", "// heading\n{ /* inline */ \"x\": 1 }\n");

    auto document = root.ReadJson("configs/A.json", report);

    ASSERT_TRUE(document.has_value()) << report.ToString();
    EXPECT_EQ((*document)["x"], 1);
    EXPECT_FALSE(report.HasErrors());
}

struct BrokenFile {
    const char* Text;  // nullptr: the file is not written at all
    const char* ExpectedLine;
};

// GoogleTest finds this by name when it prints a parameter. The null check is needed because
// streaming a null char pointer is undefined.
void PrintTo(const BrokenFile& file, std::ostream* stream) {
    *stream << (file.Text ? file.Text : "(no file)");
}

// Joins the shared fixture with a parameter, so the error cases use the same folder, root and
// report as the plain tests.
class ContentRootErrorTest : public ContentRootTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(ContentRootErrorTest, ReportsTheFile) {
    if (GetParam().Text != nullptr) {
        Write("configs/A.json", GetParam().Text);
    }

    EXPECT_FALSE(root.ReadJson("configs/A.json", report).has_value());
    // Compares the full list, so one broken file must yield exactly one line.
    EXPECT_EQ(report.Lines(), std::vector<std::string>{GetParam().ExpectedLine});
}

INSTANTIATE_TEST_SUITE_P(
    Files, ContentRootErrorTest,
    ::testing::Values(
        BrokenFile{nullptr, "content/configs/A.json: file not found"},
        BrokenFile{"{\n  \"x\": 1,\n  \"y\": \n}\n",
                   "content/configs/A.json: parse error at line 4, column 1: syntax error while "
                   "parsing value - unexpected '}'; expected '[', '{', or a literal"},
        BrokenFile{"",
                   "content/configs/A.json: parse error at line 1, column 1: syntax error while "
                   "parsing value - unexpected end of input; expected '[', '{', or a literal"}));

TEST_F(ContentRootTest, ListsFilesRecursivelyInSortedOrder) {
    Write("configs/b.json", "{}");
    Write("configs/Sub/a.json", "{}");
    Write("configs/a.json", "{}");
    Write("configs/notes.txt", "");
    Write("other/c.json", "{}");

    // The order is by character code, so the capital S of Sub comes before a. The text file has
    // the wrong extension and other/c.json lies outside the folder.
    EXPECT_EQ(root.ListFiles("configs", ".json"),
              (std::vector<std::string>{"configs/Sub/a.json", "configs/a.json", "configs/b.json"}));
    // A folder that does not exist counts as empty.
    EXPECT_TRUE(root.ListFiles("missing", ".json").empty());
}

TEST_F(ContentRootTest, LayerNamesComeFromTheSettingsFile) {
    // No settings file exists yet, so this shows the fallback: Default is layer 0, and the check
    // at the end proves that no error was reported.
    EXPECT_EQ(LayerNames::Load(root, report).Find("Default"), 0);

    // A layer's number is its position in the list. The empty name reserves position 1, so Enemy
    // is 2, but the gap itself can't be found by name.
    Write("settings/layers.json", R"(["Default", "", "Enemy"])");
    const LayerNames names = LayerNames::Load(root, report);

    EXPECT_EQ(names.Find("Enemy"), 2);
    EXPECT_EQ(names.Find(""), std::nullopt);
    EXPECT_EQ(names.Find("Ground"), std::nullopt);
    EXPECT_FALSE(report.HasErrors()) << report.ToString();
}

}  // namespace
}  // namespace engine
