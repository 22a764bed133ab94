/*
 * Writes small record files into a temporary directory, loads them by path and type, and checks
 * that references between them become pointers to shared records. Loading one record pulls in the
 * records it refers to, so a single call can fill the store and report problems from several
 * files. The cases cover repeated and circular references, missing files and one file requested as
 * two types.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/RecordRef.h"
#include "engine/content/RecordStore.h"
#include "support/TempDir.h"

namespace engine {
namespace {

// Two record types that refer to each other, to cover sharing, cycles and dangling paths.
struct Leaf;

struct Branch {
    float Length = 0.0f;
    std::vector<RecordRef<Leaf>> Leaves;

    static void DeclareFields(FieldList<Branch>& fields) {
        fields.Add("Length", &Branch::Length);
        fields.Add("Leaves", &Branch::Leaves);
    }
};

struct Leaf {
    RecordRef<Branch> Owner;

    static void DeclareFields(FieldList<Leaf>& fields) { fields.Add("Owner", &Leaf::Owner); }
};

class RecordStoreTest : public ::testing::Test {
protected:
    void Write(const std::string& contentPath, const std::string& text) {
        directory.Write(contentPath, text);
    }

    // The order of these members matters: the root needs the directory's path and the store is
    // built from the root and the report, so each must exist before the next.
    zm::test::TempDir directory;
    ContentRoot root{directory.Path()};
    ContentReport report;
    RecordStore records{root, report};
};

TEST_F(RecordStoreTest, SharesOneRecordPerFileAcrossCycles) {
    Write("b.json", R"({"Length": 2, "Leaves": ["l1.json", "l2.json", "l1.json"]})");
    Write("l1.json", R"({"Owner": "b.json"})");
    Write("l2.json", R"({"Owner": "b.json"})");

    const Branch* branch = records.Load<Branch>("b.json");

    ASSERT_NE(branch, nullptr);
    EXPECT_FALSE(report.HasErrors()) << report.ToString();
    ASSERT_EQ(branch->Leaves.size(), 3u);
    // l1.json is listed twice, at positions 0 and 2, and both entries must point to the same
    // object.
    EXPECT_EQ(branch->Leaves[0].Get(), branch->Leaves[2].Get());
    EXPECT_NE(branch->Leaves[0].Get(), branch->Leaves[1].Get());
    // Closes the cycle: the leaf's owner is the very branch returned above, not a second copy of
    // b.json.
    EXPECT_EQ(branch->Leaves[1]->Owner.Get(), branch);
    EXPECT_EQ(records.Load<Leaf>("l1.json"), branch->Leaves[0].Get());
    // l2.json was never loaded by name; Find has it because the branch refers to it.
    EXPECT_EQ(records.Find<Leaf>("l2.json"), branch->Leaves[1].Get());
}

TEST_F(RecordStoreTest, ReportsEveryDanglingReferenceWhereItIsWritten) {
    Write("b.json", R"({"Leaves": ["l1.json", "gone.json", "gone.json"]})");
    Write("l1.json", R"({"Owner": "b2.json"})");

    const Branch* branch = records.Load<Branch>("b.json");

    ASSERT_NE(branch, nullptr);
    // A dangling reference keeps its path but tests false, so callers can check it and still name
    // the file.
    EXPECT_EQ(branch->Leaves[1].Path(), "gone.json");
    EXPECT_FALSE(branch->Leaves[1]);
    // The order is part of the check: the problem inside l1.json comes before those of the later
    // elements of b.json. gone.json gets a line for each place that mentions it.
    EXPECT_EQ(report.Lines(), (std::vector<std::string>{
                                  R"(content/l1.json: Owner: no record file "b2.json")",
                                  R"(content/b.json: Leaves[1]: no record file "gone.json")",
                                  R"(content/b.json: Leaves[2]: no record file "gone.json")",
                              }));
}

TEST_F(RecordStoreTest, RefusesAFileAsTwoKindsOfRecord) {
    // Owner expects a Branch, but the path leads back to this same file, which is already held as
    // a Leaf.
    Write("l1.json", R"({"Owner": "l1.json"})");

    records.Load<Leaf>("l1.json");

    EXPECT_EQ(report.Lines(),
              std::vector<std::string>{
                  "content/l1.json: Owner: the file is already loaded as another kind of record"});
}

TEST_F(RecordStoreTest, ReportsAMissingRootFileOnce) {
    EXPECT_EQ(records.Load<Branch>("b.json"), nullptr);
    // The second attempt must return null again without adding another line to the report.
    EXPECT_EQ(records.Load<Branch>("b.json"), nullptr);

    EXPECT_EQ(report.Lines(), std::vector<std::string>{"content/b.json: file not found"});
}

}  // namespace
}  // namespace engine
