/*
 * Covers how content files are read from one root directory and how problems become report lines.
 * Each test writes files into its own temporary directory, reads them back through ContentRoot,
 * and compares both the result and the exact report text. The report collects lines for as long as
 * a test runs, so a comparison of the whole list also shows that nothing else was reported. The
 * layer name test goes through the same root and report.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/ContentJsonParser.h"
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

    zm::test::TempDir directory;
    // Must stay below directory, because its initializer calls directory.Path() and members are
    // built in order of declaration.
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

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, so it has
// to stay in the namespace of BrokenFile.
void PrintTo(const BrokenFile& file, std::ostream* stream) {
    *stream << (file.Text ? file.Text : "(no file)");
}

class ContentRootErrorTest : public ContentRootTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(ContentRootErrorTest, ReportsTheFile) {
    // A null text skips the write, so the read meets a missing file instead of one with bad
    // content.
    if (GetParam().Text != nullptr) {
        Write("configs/A.json", GetParam().Text);
    }

    EXPECT_FALSE(root.ReadJson("configs/A.json", report).has_value());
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
                   "parsing value - unexpected end of input; expected '[', '{', or a literal"},
        BrokenFile{R"({"a": [1, {"b": -1e999}]})",
                   "content/configs/A.json: a[1].b: number out of range: -1e999"},
        BrokenFile{R"([0, [2, 1e400]])", "content/configs/A.json: [1][1]: number out of range: 1e400"}));

// Each array or object inside another counts; the limit itself is still read.
TEST_F(ContentRootTest, ReadsNestingUpToTheLimit) {
    const std::size_t limit = ContentJsonParser::kMaxDepth;
    Write("configs/A.json", std::string(limit, '[') + std::string(limit, ']'));
    // One bracket pair more than the limit, so 129 levels against the 128 that are still read.
    Write("configs/B.json", std::string(limit + 1, '[') + std::string(limit + 1, ']'));

    EXPECT_TRUE(root.ReadJson("configs/A.json", report).has_value());
    EXPECT_FALSE(report.HasErrors()) << report.ToString();
    EXPECT_FALSE(root.ReadJson("configs/B.json", report).has_value());
    // A long path is shortened to its first eight and last four steps. The list can be compared
    // whole because reading A.json left the report without errors.
    EXPECT_EQ(report.Lines(), std::vector<std::string>{
                                  "content/configs/B.json: [0][0][0][0][0][0][0][0]...[0][0][0][0]: nested "
                                  "deeper than 128 arrays and objects"});
}

TEST_F(ContentRootTest, WarnsOfKeysWrittenTwiceAndKeepsTheLast) {
    // The "k" inside "b" is no duplicate, since it belongs to another object. The second "k" comes
    // before the second "a" in the text, which gives the order of the warnings below.
    Write("configs/A.json", R"({"a": 1, "list": [{"k": 1, "b": {"k": 0}, "k": 2}], "a": 3})");

    const auto document = root.ReadJson("configs/A.json", report);

    ASSERT_TRUE(document.has_value());
    EXPECT_EQ((*document)["a"], 3);
    EXPECT_EQ((*document)["list"][0]["k"], 2);
    EXPECT_EQ(
        report.Lines(),
        (std::vector<std::string>{
            "warning: content/configs/A.json: list[0].k: duplicate key in one object; the last value wins",
            "warning: content/configs/A.json: a: duplicate key in one object; the last value wins"}));
}

// Nothing outside the content directory is touched, whatever the path says.
TEST_F(ContentRootTest, RefusesPathsLeavingTheDirectory) {
    Write("configs/A.json", "{}");
    // An absolute path to a file that exists, so it can only be refused for its form. The first
    // path in the loop likewise leads back to that file once its ".." is resolved.
    const std::string outside = (directory.Path() / "configs/A.json").string();
    for (const std::string& path :
         {std::string("configs/../configs/A.json"), outside, std::string("../A.json")}) {
        // A fresh report for each path, or lines of earlier paths would fail the comparison.
        ContentReport pathReport;
        EXPECT_FALSE(root.Exists(path)) << path;
        EXPECT_FALSE(root.ReadJson(path, pathReport).has_value()) << path;
        EXPECT_EQ(pathReport.Lines(), std::vector<std::string>{"content/" + path + ": not a content path"});
    }
}

TEST_F(ContentRootTest, ListsFilesRecursivelyInSortedOrder) {
    Write("configs/b.json", "{}");
    Write("configs/Sub/a.json", "{}");
    Write("configs/a.json", "{}");
    Write("configs/notes.txt", "");
    Write("other/c.json", "{}");

    // Sorting goes by character code, so the capital in "Sub" comes before "a.json". The text file
    // drops out by its extension and other/c.json by its directory.
    EXPECT_EQ(root.ListFiles("configs", ".json"),
              (std::vector<std::string>{"configs/Sub/a.json", "configs/a.json", "configs/b.json"}));
    EXPECT_TRUE(root.ListFiles("missing", ".json").empty());
}

TEST_F(ContentRootTest, LayerNamesComeFromTheSettingsFile) {
    // No settings file exists yet. Loading still gives "Default" the number 0, and the error check
    // at the end covers this call too.
    EXPECT_EQ(LayerNames::Load(root, report).Find("Default"), 0);

    // The place in the array is the layer number, so "Enemy" as the third entry is 2.
    Write("settings/layers.json", R"(["Default", "", "Enemy"])");
    const LayerNames names = LayerNames::Load(root, report);

    EXPECT_EQ(names.Find("Enemy"), 2);
    EXPECT_EQ(names.Find(""), std::nullopt);
    EXPECT_EQ(names.Find("Ground"), std::nullopt);
    EXPECT_FALSE(report.HasErrors()) << report.ToString();
}

}  // namespace
}  // namespace engine
