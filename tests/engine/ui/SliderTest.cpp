/*
 * Checks that a slider keeps its value in range and turns it into the area its fill covers. The
 * fixture builds a 200 x 20 bar with a fill child and hands the fill's rectangle to the slider.
 * The tests then set the slider's public fields and call a setter, after which they read the value
 * back or look at the fill's anchors and rectangle.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

class SliderTest : public ::testing::Test {
protected:
    SliderTest() {
        Node& root = scene.CreateNode("Bar");
        root.AddComponent<RectTransform>().SetSizeDelta({200.0f, 20.0f});
        Node& fillNode = root.CreateChild("Fill");
        fill = &fillNode.AddComponent<RectTransform>();
        // With no size of its own, the fill is exactly as large as the span between its anchors.
        fill->SetSizeDelta({0.0f, 0.0f});
        slider = &root.AddComponent<Slider>();
        slider->fillRect = fill;
    }

    Engine engine;
    Scene& scene = engine.Scenes().CreateScene("UI", 1);
    RectTransform* fill = nullptr;
    Slider* slider = nullptr;
};

TEST_F(SliderTest, TheValueIsClampedAndRoundedWhenAsked) {
    slider->minValue = 0.0f;
    slider->maxValue = 10.0f;
    const std::pair<float, float> cases[] = {{-3.0f, 0.0f}, {4.4f, 4.4f}, {12.0f, 10.0f}};
    for (const auto& [given, kept] : cases) {
        slider->SetValue(given);
        EXPECT_FLOAT_EQ(slider->Value(), kept);
    }
    // Rounding shows at the next SetValue: 4.6 becomes 5, which is (5 - 0) / (10 - 0) = 0.5 of the
    // range.
    slider->wholeNumbers = true;
    slider->SetValue(4.6f);
    EXPECT_FLOAT_EQ(slider->Value(), 5.0f);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.5f);
}

TEST_F(SliderTest, TheFillCoversTheValuesShareInItsDirection) {
    struct Case {
        SliderDirection direction;
        glm::vec2 anchorMin;
        glm::vec2 anchorMax;
    };
    const Case cases[] = {
        {SliderDirection::LeftToRight, {0.0f, 0.0f}, {0.25f, 1.0f}},
        {SliderDirection::RightToLeft, {0.75f, 0.0f}, {1.0f, 1.0f}},
        {SliderDirection::BottomToTop, {0.0f, 0.0f}, {1.0f, 0.25f}},
        {SliderDirection::TopToBottom, {0.0f, 0.75f}, {1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        // The value stays at 0.25 in each round, so the setter must place the fill again even when
        // only the direction has changed.
        slider->direction = c.direction;
        slider->SetNormalizedValue(0.25f);
        EXPECT_EQ(fill->AnchorMin(), c.anchorMin) << static_cast<int>(c.direction);
        EXPECT_EQ(fill->AnchorMax(), c.anchorMax) << static_cast<int>(c.direction);
    }
    // Left to right at a quarter: the fill's rectangle is the bar's left quarter.
    slider->direction = SliderDirection::LeftToRight;
    slider->SetValue(0.25f);
    const Rect rect = fill->LocalRect();
    EXPECT_FLOAT_EQ(rect.width, 50.0f);
    // Position plus rect.x is the fill's left edge whatever its pivot; the 200 wide bar starts at
    // -100.
    EXPECT_FLOAT_EQ(fill->GetNode().LocalPosition().x + rect.x, -100.0f);
}

}  // namespace
}  // namespace engine
