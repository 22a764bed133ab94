/*
 * Feeds small JSON key lists to the animation curve reader and checks either the curve that comes
 * out or the report text that explains a refusal. A helper parses and reads in its constructor, so
 * a case is one declaration followed by checks on the result flag, the curve and the report.
 */
#include <gtest/gtest.h>

#include "engine/content/CurveValue.h"
#include "engine/content/JsonReader.h"

namespace engine {
namespace {

struct Read {
    ContentReport report;
    AnimationCurve curve;
    bool ok;
    explicit Read(const char* text) {
        ReadContext context{report, "configs/Test.json"};
        ok = ContentValue<AnimationCurve>::Read(JsonReader(nlohmann::json::parse(text), context), curve);
    }
};

TEST(CurveValueTest, KeysWithAndWithoutTangents) {
    Read explicitKeys("[[0, 0, 0, 0], [1, 1, 0, 0]]");
    ASSERT_TRUE(explicitKeys.ok);
    EXPECT_FLOAT_EQ(explicitKeys.curve.Evaluate(0.5f), 0.5f);  // flat ends: smoothstep through the middle
    // Smoothstep gives 3 * 0.0625 - 2 * 0.015625 = 0.15625 here, while a straight line would give
    // 0.25, so this check proves that the zero tangents were used.
    EXPECT_LT(explicitKeys.curve.Evaluate(0.25f), 0.25f);

    Read pointKeys("[[0, 0], [1, 1], [2, 2]]");
    ASSERT_TRUE(pointKeys.ok);
    // Tangents from the neighbours make evenly spaced points on a line a straight line.
    EXPECT_NEAR(pointKeys.curve.Evaluate(0.25f), 0.25f, 1e-5f);
    EXPECT_NEAR(pointKeys.curve.Evaluate(1.5f), 1.5f, 1e-5f);
}

TEST(CurveValueTest, RejectsMalformedKeys) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"time": 0})", "content/configs/Test.json: expected an array of curve keys, got an object"},
        {"[[0, 1, 2]]",
         "content/configs/Test.json: [0]: expected [time, value] or [time, value, inTangent, outTangent], "
         "got an array"},
        {"[[1, 0], [0.5, 1]]", "content/configs/Test.json: [1]: keys must be in increasing time order"},
    };
    for (const auto& [text, expected] : cases) {
        Read read(text);
        EXPECT_FALSE(read.ok);
        // Searches for the text instead of comparing whole reports, so extra output does not
        // matter.
        EXPECT_NE(read.report.ToString().find(expected), std::string::npos) << read.report.ToString();
    }
}

}  // namespace
}  // namespace engine
