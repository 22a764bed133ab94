#include <gtest/gtest.h>

#include "engine/render/CanvasBatcher.h"
#include "engine/render/FakeDrawResources.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// An overlay canvas (no camera) on a 1080 x 1920 screen, so one canvas unit is one pixel.
class CanvasBatcherTest : public ::testing::Test {
protected:
    CanvasBatcherTest() {
        engine.GetInput().SetScreenSize({1080, 1920});
        canvas = &scene.CreateNode("Canvas").AddComponent<Canvas>();
    }

    Image& AddImage(Node& parent, const char* name, const Color& color = {1.0f, 1.0f, 1.0f, 1.0f}) {
        Node& node = parent.CreateChild(name);
        node.AddComponent<RectTransform>().SetSizeDelta({100.0f, 100.0f});
        Image& image = node.AddComponent<Image>();
        image.color = color;
        return image;
    }

    // Starts from an empty vector on each call, so counts and indices describe a single write even
    // when a test changes the nodes and writes again.
    std::vector<QuadVertex> Write() {
        std::vector<QuadVertex> quads;
        CanvasBatcher::Write(*canvas, resources, quads);
        return quads;
    }

    // The colour is packed with alpha in the top byte and red in the lowest: opaque red is
    // 0xFF0000FF.
    static std::uint8_t Alpha(const QuadVertex& vertex) {
        return static_cast<std::uint8_t>(vertex.color >> 24);
    }

    Engine engine;
    // Members are initialised in declaration order, so the engine has to stand before the scene
    // reference taken from it.
    Scene& scene = engine.Scenes().CreateScene("UI", 1);
    Canvas* canvas = nullptr;
    test::FakeDrawResources resources;
};

TEST_F(CanvasBatcherTest, ElementsDrawInHierarchyOrder) {
    Node& root = canvas->GetNode();
    Image& back = AddImage(root, "Back", {1.0f, 0.0f, 0.0f, 1.0f});
    AddImage(back.GetNode(), "Inside", {0.0f, 1.0f, 0.0f, 1.0f});
    AddImage(root, "Front", {0.0f, 0.0f, 1.0f, 1.0f});
    const std::vector<QuadVertex> quads = Write();
    ASSERT_EQ(quads.size(), 12u);
    // A parent comes before its children, and its whole subtree before the next sibling, so later
    // quads cover earlier ones.
    EXPECT_EQ(quads[0].color, 0xFF0000FFu);
    EXPECT_EQ(quads[4].color, 0xFF00FF00u);
    EXPECT_EQ(quads[8].color, 0xFFFF0000u);
    // A 100-unit square in the middle of the screen.
    EXPECT_EQ(quads[0].position, glm::vec3(490.0f, 910.0f, 0.0f));
    // Vertices 0 and 2 are opposite corners: (1080 - 100) / 2 = 490 and (1920 - 100) / 2 = 910,
    // each plus 100 for the far corner.
    EXPECT_EQ(quads[2].position, glm::vec3(590.0f, 1010.0f, 0.0f));
}

TEST_F(CanvasBatcherTest, HiddenAndFadedElementsDrawNothingOrFainter) {
    Node& root = canvas->GetNode();
    AddImage(root, "Inactive").GetNode().SetActive(false);
    AddImage(root, "Disabled").SetEnabled(false);
    AddImage(root, "Clear", {1.0f, 1.0f, 1.0f, 0.0f});
    Node& faded = root.CreateChild("Faded");
    faded.AddComponent<CanvasGroup>().alpha = 0.5f;
    Image& half = AddImage(faded, "Half", {1.0f, 1.0f, 1.0f, 0.5f});
    Node& nested = faded.CreateChild("Nested");
    nested.AddComponent<CanvasGroup>().alpha = 0.5f;
    AddImage(nested, "Quarter");
    Node& gone = root.CreateChild("Gone");
    gone.AddComponent<CanvasGroup>().alpha = 0.0f;
    AddImage(gone, "Under a transparent group");

    std::vector<QuadVertex> quads = Write();
    // Only Half and Quarter are left, at vertices 0 and 4. The inactive, disabled and fully
    // transparent images must not leave even invisible quads. An alpha of 0.25 becomes 63.75,
    // rounded to 64.
    ASSERT_EQ(quads.size(), 8u);
    EXPECT_EQ(Alpha(quads[0]), 64);  // 0.5 image x 0.5 group
    EXPECT_EQ(Alpha(quads[4]), 64);  // 0.5 x 0.5 groups

    // The nested group now counts alone, so its image rises from 0.25 to 0.5. The other image is
    // opaque but still under the outer group, so both end at 127.5, rounded to 128.
    nested.GetComponent<CanvasGroup>()->ignoreParentGroups = true;
    half.color.A = 1.0f;
    quads = Write();
    ASSERT_EQ(quads.size(), 8u);
    EXPECT_EQ(Alpha(quads[0]), 128);
    EXPECT_EQ(Alpha(quads[4]), 128);
}

TEST_F(CanvasBatcherTest, SpritesKeepTheirProportionsWhenAsked) {
    Image& image = AddImage(canvas->GetNode(), "Icon");
    // The path only has to be non-empty: for an empty sprite the fake returns the white texel,
    // whose coordinates are 0 instead of 0.25.
    image.sprite.Path = "sprites/Wide";
    resources.spriteSize = {64.0f, 32.0f};
    image.preserveAspect = true;
    const std::vector<QuadVertex> quads = Write();
    ASSERT_EQ(quads.size(), 4u);
    // A 64 x 32 sprite is twice as wide as high, so in a 100 x 100 rectangle the width fills it
    // and the height shrinks to 50.
    EXPECT_FLOAT_EQ(quads[2].position.x - quads[0].position.x, 100.0f);
    EXPECT_FLOAT_EQ(quads[2].position.y - quads[0].position.y, 50.0f);
    EXPECT_EQ(quads[0].uv, glm::vec2(0.25f));
}

// The canvas lays its elements out only after something in it changed; what a text or a picture
// shows is read when the frame is drawn, so a change made after the layout is drawn as it is now.
TEST_F(CanvasBatcherTest, ACanvasLaidOutFramesAgoDrawsChangedTextsAndPicturesAsTheyAreNow) {
    Node& label = canvas->GetNode().CreateChild("Label");
    label.AddComponent<RectTransform>().SetSizeDelta({100.0f, 100.0f});
    Text& text = label.AddComponent<Text>();
    text.text = "xy";
    text.fontSize = 10.0f;
    text.alignment = TextAnchor::LowerLeft;
    Image& picture = AddImage(canvas->GetNode(), "Picture");
    for (int frame = 0; frame < 3; ++frame) {
        engine.RunFrame(1.0f / 60.0f);
    }
    ASSERT_EQ(Write().size(), 12u);

    text.text = "xyz";
    text.fontSize = 20.0f;
    picture.color = {0.0f, 1.0f, 0.0f, 1.0f};
    picture.GetNode().GetComponent<RectTransform>()->SetSizeDelta({200.0f, 50.0f});
    engine.RunFrame(1.0f / 60.0f);
    const std::vector<QuadVertex> quads = Write();
    ASSERT_EQ(quads.size(), 16u);
    // A 20-unit font's glyphs are 20 wide: the third starts 40 after the first.
    EXPECT_FLOAT_EQ(quads[8].position.x - quads[0].position.x, 40.0f);
    EXPECT_EQ(quads[12].color, 0xFF00FF00u);
    EXPECT_EQ(quads[12].position, glm::vec3(440.0f, 935.0f, 0.0f));
    EXPECT_EQ(quads[14].position, glm::vec3(640.0f, 985.0f, 0.0f));
}

TEST_F(CanvasBatcherTest, TextSitsInItsRectangleAsAligned) {
    // Each fake glyph is 10 wide; a 3-letter line is 30 wide in a 100 x 100 rectangle whose bottom-left
    // corner is at (490, 910). A 10-unit font has its ascent at 8 and descent at -2.
    struct Case {
        TextAnchor alignment;
        float firstLeft;  // the first glyph's box starts 1 unit right of the pen
        float baseline;
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 491.0f, 1010.0f - 8.0f},
        {TextAnchor::MiddleCenter, 490.0f + 35.0f + 1.0f, 910.0f + 45.0f + 2.0f},
        {TextAnchor::LowerRight, 490.0f + 70.0f + 1.0f, 910.0f + 2.0f},
    };
    Node& node = canvas->GetNode().CreateChild("Label");
    node.AddComponent<RectTransform>().SetSizeDelta({100.0f, 100.0f});
    Text& text = node.AddComponent<Text>();
    text.text = "a b";
    text.fontSize = 10.0f;
    for (const Case& c : cases) {
        text.alignment = c.alignment;
        const std::vector<QuadVertex> quads = Write();
        ASSERT_EQ(quads.size(), 8u) << "a space draws no quad";
        EXPECT_FLOAT_EQ(quads[0].position.x, c.firstLeft) << NameOf(c.alignment);
        EXPECT_FLOAT_EQ(quads[0].position.y, c.baseline) << NameOf(c.alignment);
        EXPECT_FLOAT_EQ(quads[4].position.x, c.firstLeft + 20.0f) << NameOf(c.alignment);
    }
    text.text = "ab\ncd";
    text.alignment = TextAnchor::UpperLeft;
    const std::vector<QuadVertex> quads = Write();
    ASSERT_EQ(quads.size(), 16u);
    EXPECT_FLOAT_EQ(quads[0].position.y - quads[8].position.y, 10.0f) << "one line height down";
}

}  // namespace
}  // namespace engine
