/*
 * Reads JSON objects into plain structs through their declared field lists and checks the values,
 * the report lines and the defaults that survive a bad read. A fixture wraps the given members in
 * braces, reads them into one sample object and returns the lines gathered so far. Successful
 * reads must leave the report empty. A parameterized suite then breaks one thing at a time and
 * expects exactly one line, with the path down to the faulty element.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/content/Color.h"
#include "engine/content/ContentReport.h"
#include "engine/content/FieldList.h"
#include "engine/content/LayerMask.h"
#include "engine/content/LayerNames.h"
#include "engine/content/SpriteRef.h"
#include "engine/content/TemplateRef.h"

namespace engine {
namespace {

// The gap between 1 and 5 matters: the number 5 is accepted as Star, while 2 lies inside the range
// but has no name and must be refused.
enum class Shape { Round = 0, Square = 1, Star = 5 };

constexpr std::array<EnumName<Shape>, 3> kShapeNames{{
    {Shape::Round, "Round"},
    {Shape::Square, "Square"},
    {Shape::Star, "Star"},
}};

// The argument's value is unused; its type alone selects this table for Shape among overloads of
// the same name.
constexpr EnumNameTable<Shape> EnumNames(Shape) {
    return {"Shape", kShapeNames};
}

struct Part {
    std::string Label;
    std::int32_t Count = 1;

    static void DeclareFields(FieldList<Part>& fields) {
        // Required covers two failures, as the error rows below show: an absent key gives "missing
        // field" and a present but empty string gives "empty text".
        fields.Add("Label", &Part::Label).Required();
        fields.Add("Count", &Part::Count);
    }
    // Runs on the values already read. Going through the source reader puts the full path in the
    // message, such as Parts[0].Count, and a warning does not count as an error.
    void Validate(const JsonReader& source) const {
        if (Count < 0) {
            source.Field("Count").Warning("negative count");
        }
    }
};

struct Base {
    float Weight = 2.5f;
};

// Every kind of field, with defaults that a failed read must leave alone.
struct Sample : Base {
    // The defaults are mostly not zero or empty, so a failed read that cleared a field would show
    // up as a difference.
    bool IsOn = true;
    std::int32_t Number = 7;
    float Speed = 1.5f;
    std::string Name = "default";
    Shape Form = Shape::Square;
    glm::vec2 Size{1.0f, 2.0f};
    glm::vec3 Offset{1.0f, 2.0f, 3.0f};
    Color Tint{0.5f, 0.5f, 0.5f, 0.5f};
    LayerMask Mask{0x10};
    TemplateRef Prefab{"templates/Default.json"};
    SpriteRef Icon{"sprites/Default"};
    // Has a usable default and is still required: what counts is whether the key is written in the
    // JSON, not whether the field holds something.
    TemplateRef Needed{"templates/Needed.json"};
    std::vector<float> Values{9.0f};
    std::vector<Part> Parts;
    Part Main{"main", 1};

    static void DeclareFields(FieldList<Sample>& fields) {
        // The pointer is to a member of Base, so the list for Sample has to accept members
        // inherited from a base struct.
        fields.Add("Weight", &Base::Weight);
        fields.Add("IsOn", &Sample::IsOn);
        fields.Add("Number", &Sample::Number);
        fields.Add("Speed", &Sample::Speed);
        fields.Add("Name", &Sample::Name);
        fields.Add("Form", &Sample::Form);
        fields.Add("Size", &Sample::Size);
        fields.Add("Offset", &Sample::Offset);
        fields.Add("Tint", &Sample::Tint);
        fields.Add("Mask", &Sample::Mask);
        fields.Add("Prefab", &Sample::Prefab);
        fields.Add("Icon", &Sample::Icon);
        fields.Add("Needed", &Sample::Needed).Required();
        fields.Add("Values", &Sample::Values);
        fields.Add("Parts", &Sample::Parts);
        fields.Add("Main", &Sample::Main);
    }
};

class FieldListTest : public ::testing::Test {
protected:
    // Reads `text` (the members of a Sample object, braces added) into `sample`.
    std::vector<std::string> Read(const std::string& members) {
        const nlohmann::json document = nlohmann::json::parse("{" + members + "}");
        // The layer names go in with the context because Mask can be written as names, which mean
        // nothing without this table.
        ReadContext context{report, "configs/Sample.json", &layers, nullptr};
        // The returned flag is not used; tests judge a read by the report lines and by what is
        // left in the sample.
        ContentValue<Sample>::Read(JsonReader(document, context), sample);
        return report.Lines();
    }

    // Appended to the members in most tests. Without it each read would add a "missing field" line
    // for Needed and upset the expected line counts.
    static constexpr const char* kNeeded = R"("Needed": "templates/Needed.json")";

    ContentReport report;
    // The position in this list is the layer's bit number: Default is 0, Ground 1 and Enemy 2.
    LayerNames layers{{"Default", "Ground", "Enemy"}};
    Sample sample;
};

TEST_F(FieldListTest, ReadsEveryKind) {
    const auto lines = Read(R"(
        "Weight": 4, "IsOn": false, "Number": 4.0, "Speed": 3, "Name": "Bob", "Form": "Star",
        "Size": [3, 4], "Offset": [0.5, -1, 2], "Tint": "#ff000080", "Mask": ["Ground", "Enemy"],
        "Prefab": "templates/Zombie.json", "Icon": "sprites/weapons/Glock_17", "Needed": "templates/N.json",
        "Values": [1, 2.5], "Parts": [{"Label": "a"}, {"Label": "b", "Count": 3}], "Main": {"Label": "m"})");

    EXPECT_TRUE(lines.empty()) << report.ToString();
    EXPECT_FLOAT_EQ(sample.Weight, 4.0f);
    EXPECT_FALSE(sample.IsOn);
    // Written as 4.0 in the JSON: a number with a fraction part is fine for an integer field as
    // long as it is whole. 1.5 is refused in the error rows.
    EXPECT_EQ(sample.Number, 4);
    EXPECT_FLOAT_EQ(sample.Speed, 3.0f);
    EXPECT_EQ(sample.Name, "Bob");
    EXPECT_EQ(sample.Form, Shape::Star);
    EXPECT_EQ(sample.Size, glm::vec2(3.0f, 4.0f));
    EXPECT_EQ(sample.Offset, glm::vec3(0.5f, -1.0f, 2.0f));
    // The last pair of digits is alpha: hex 80 is 128, hence 128 / 255 and not exactly one half.
    EXPECT_EQ(sample.Tint, (Color{1.0f, 0.0f, 0.0f, 128.0f / 255.0f}));
    // Ground sets bit 1 and Enemy bit 2, giving 2 + 4 = 6. The default 0x10 is replaced, not
    // merged.
    EXPECT_EQ(sample.Mask.Bits, 0b110u);
    EXPECT_EQ(sample.Prefab.Path, "templates/Zombie.json");
    EXPECT_EQ(sample.Icon.Path, "sprites/weapons/Glock_17");
    EXPECT_EQ(sample.Values, (std::vector<float>{1.0f, 2.5f}));
    ASSERT_EQ(sample.Parts.size(), 2u);
    // The first part wrote no Count, so it keeps the default of the struct.
    EXPECT_EQ(sample.Parts[0].Count, 1);
    EXPECT_EQ(sample.Parts[1].Label, "b");
    EXPECT_EQ(sample.Parts[1].Count, 3);
    EXPECT_EQ(sample.Main.Label, "m");
}

// The other accepted spellings: enums by number, colours as channels, masks as integers, null refs.
TEST_F(FieldListTest, ReadsAlternativeNotations) {
    const auto lines = Read(std::string(kNeeded) + R"(,
        "Form": 5, "Tint": [0, 0.5, 1], "Mask": 9, "Prefab": null, "Icon": "")");

    EXPECT_TRUE(lines.empty()) << report.ToString();
    EXPECT_EQ(sample.Form, Shape::Star);
    // Three channels are enough; the alpha left out becomes 1, not the 0.5 of the default colour.
    EXPECT_EQ(sample.Tint, (Color{0.0f, 0.5f, 1.0f, 1.0f}));
    // 9 sets bits 0 and 3. Bit 3 has no name in the table, so an integer mask is taken as it
    // stands.
    EXPECT_EQ(sample.Mask.Bits, 9u);
    // Null and the empty string both clear a reference that is not required, replacing the default
    // path.
    EXPECT_TRUE(sample.Prefab.IsEmpty());
    EXPECT_TRUE(sample.Icon.IsEmpty());
}

struct BrokenField {
    const char* Members;
    const char* ExpectedLine;
    // Set to false in the rows about Needed itself, which have to leave the key out or write their
    // own value for it.
    bool IsNeededWritten = true;
};

// GoogleTest finds this by argument type and uses it to show the parameter, so a failure names the
// JSON at fault instead of dumping the struct's bytes.
void PrintTo(const BrokenField& field, std::ostream* stream) {
    *stream << field.Members;
}

class FieldListErrorTest : public FieldListTest, public ::testing::WithParamInterface<BrokenField> {};

TEST_P(FieldListErrorTest, ReportsOneLineAndKeepsTheDefault) {
    // An untouched sample to compare with, so the expected values follow the struct if its
    // defaults change.
    const Sample defaults;
    const std::string members = GetParam().Members;
    const auto lines = Read(GetParam().IsNeededWritten ? members + "," + kNeeded : members);

    // Stops the test on a wrong count, since the next check reads the first line. A count of one
    // also proves that a single mistake is not reported again by the enclosing object.
    ASSERT_EQ(lines.size(), 1u) << report.ToString();
    EXPECT_EQ(lines[0], GetParam().ExpectedLine);
    // These fields must hold their defaults in each row, whichever field is broken. Others, such
    // as IsOn and Parts, are not compared because some rows write them successfully.
    EXPECT_EQ(sample.Number, defaults.Number);
    EXPECT_EQ(sample.Speed, defaults.Speed);
    EXPECT_EQ(sample.Form, defaults.Form);
    EXPECT_EQ(sample.Offset, defaults.Offset);
    EXPECT_EQ(sample.Tint, defaults.Tint);
    EXPECT_EQ(sample.Mask, defaults.Mask);
    EXPECT_EQ(sample.Prefab, defaults.Prefab);
}

// Each row pairs broken members with the full line expected. 3000000000 is whole but above the
// 32-bit maximum of 2147483647, so its message differs from the one for 1.5. A misspelt key is
// reported instead of being ignored. Problems inside arrays and nested objects carry their index
// or parent name, as in Parts[1].Count and Main.Extra.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FieldListErrorTest,
    ::testing::Values(
        BrokenField{R"("Speed": "abc")",
                    R"(content/configs/Sample.json: Speed: expected a number, got "abc")"},
        BrokenField{R"("IsOn": 3)", "content/configs/Sample.json: IsOn: expected a boolean, got 3"},
        BrokenField{R"("Number": 1.5)", "content/configs/Sample.json: Number: expected an integer, got 1.5"},
        BrokenField{R"("Number": 3000000000)",
                    "content/configs/Sample.json: Number: expected a 32-bit integer, got 3000000000"},
        BrokenField{R"("Name": false)", "content/configs/Sample.json: Name: expected a string, got false"},
        BrokenField{R"("Form": "Oval")", R"(content/configs/Sample.json: Form: unknown Shape "Oval")"},
        BrokenField{R"("Form": 2)", "content/configs/Sample.json: Form: unknown Shape 2"},
        BrokenField{R"("Form": true)",
                    "content/configs/Sample.json: Form: expected a Shape name or number, got true"},
        BrokenField{R"("Offset": [1, 2])",
                    "content/configs/Sample.json: Offset: expected an array of 3 numbers, got an array"},
        BrokenField{R"("Offset": [1, "2", 3])",
                    "content/configs/Sample.json: Offset: expected an array of 3 numbers, got an array"},
        BrokenField{
            R"("Tint": "#12345")",
            R"(content/configs/Sample.json: Tint: expected a colour "#rrggbb", "#rrggbbaa" or [r, g, b, a], got "#12345")"},
        BrokenField{
            R"("Tint": "#gg0000")",
            R"(content/configs/Sample.json: Tint: expected a colour "#rrggbb", "#rrggbbaa" or [r, g, b, a], got "#gg0000")"},
        BrokenField{R"("Tint": [1, 2, 0])",
                    "content/configs/Sample.json: Tint[1]: expected a colour channel in 0..1, got 2"},
        BrokenField{R"("Mask": ["Ground", "Sky"])",
                    R"(content/configs/Sample.json: Mask[1]: unknown layer "Sky")"},
        BrokenField{
            R"("Mask": -1)",
            "content/configs/Sample.json: Mask: expected an array of layer names or an integer, got -1"},
        BrokenField{R"("Prefab": 3)", "content/configs/Sample.json: Prefab: expected a content path, got 3"},
        BrokenField{
            R"("Prefab": "templates/Zombie")",
            R"(content/configs/Sample.json: Prefab: a template path ends in .json, got "templates/Zombie")"},
        BrokenField{R"("Prefab": "../outside.json")",
                    R"(content/configs/Sample.json: Prefab: not a content path: "../outside.json")"},
        BrokenField{R"("Prefab": "/abs/path.json")",
                    R"(content/configs/Sample.json: Prefab: not a content path: "/abs/path.json")"},
        BrokenField{R"("Speeed": 2)", "content/configs/Sample.json: Speeed: unknown field"},
        BrokenField{R"("Main": {"Label": "m", "Extra": 1})",
                    "content/configs/Sample.json: Main.Extra: unknown field"},
        BrokenField{R"("Main": 4)", "content/configs/Sample.json: Main: expected an object, got 4"},
        BrokenField{R"("Parts": [{"Label": "a"}, {"Label": "b", "Count": "x"}])",
                    R"(content/configs/Sample.json: Parts[1].Count: expected an integer, got "x")"},
        BrokenField{R"("Parts": [{"Label": "a"}, {"Count": 2}])",
                    "content/configs/Sample.json: Parts[1].Label: missing field"},
        BrokenField{R"("Parts": [{"Label": ""}])", "content/configs/Sample.json: Parts[0].Label: empty text"},
        BrokenField{R"("Parts": [{"Label": "a", "Count": -1}])",
                    "warning: content/configs/Sample.json: Parts[0].Count: negative count"},
        BrokenField{R"("Values": 3)", "content/configs/Sample.json: Values: expected an array, got 3"},
        BrokenField{R"("IsOn": false)", "content/configs/Sample.json: Needed: missing field", false},
        BrokenField{R"("Needed": "")", "content/configs/Sample.json: Needed: empty path", false}));

TEST_F(FieldListTest, KeepsReadingAfterAProblem) {
    const auto lines =
        Read(std::string(kNeeded) + R"(, "Speed": "fast", "Number": 12, "IsOn": "no", "Name": "x")");

    // Speed and IsOn fail, one line each, while Number and Name are still stored: a bad field does
    // not end the read of its object.
    EXPECT_EQ(lines.size(), 2u) << report.ToString();
    EXPECT_EQ(sample.Number, 12);
    EXPECT_EQ(sample.Name, "x");
}

TEST_F(FieldListTest, KeepsTheIndexOfABrokenArrayElement) {
    Read(std::string(kNeeded) + R"(, "Values": [1, "two", 3])");

    // The bad middle element becomes 0 instead of being dropped, so 3 stays at index 2 and
    // positions in the vector still match those in the JSON. The default element 9 is gone.
    EXPECT_EQ(sample.Values, (std::vector<float>{1.0f, 0.0f, 3.0f}));
    EXPECT_EQ(report.Lines().at(0),
              R"(content/configs/Sample.json: Values[1]: expected a number, got "two")");
}

TEST(ContentProblemTest, FormatsWholeFileProblemsWithoutAPath) {
    ContentReport report;
    // An empty field path leaves out its part of the line together with the colon, giving "file:
    // message" instead of "file: path: message".
    report.Error("configs/A.json", "", "file not found");
    report.Warning("configs/B.json", "x", "odd");

    EXPECT_EQ(report.Lines(), (std::vector<std::string>{"content/configs/A.json: file not found",
                                                        "warning: content/configs/B.json: x: odd"}));
    // The two kinds are counted apart, though Lines returns them in one list in the order
    // reported.
    EXPECT_EQ(report.ErrorCount(), 1);
    EXPECT_EQ(report.WarningCount(), 1);
}

}  // namespace
}  // namespace engine
