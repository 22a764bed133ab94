/*
 * Checks where a UI element appears on the screen and whether a lookup by name counts it as
 * visible. The helpers build canvases, with or without a camera, and put a button of known pixel
 * position on them. One test measures the button directly, one changes a single condition at a
 * time and looks the button up, and one gives the lookup several nodes of the same name to choose
 * from.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternions.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/UiElementLookup.h"

namespace engine {
namespace {

// A 540 x 960 screen under a 1080 x 1920 reference: a canvas unit is half a pixel. The button is
// 200 x 100 units, 20 in from the right edge and 40 down from the top, so its centre is at
// (960, 1830) units: (480, 915) pixels.
class UiElementLookupTest : public ::testing::Test {
protected:
    UiElementLookupTest() { engine.GetInput().SetScreenSize({540, 960}); }

    RectTransform& AddButton(Canvas& canvas, const std::string& name) {
        Node& node = canvas.GetNode().CreateChild(name);
        RectTransform& rect = node.AddComponent<RectTransform>();
        // Pivot and anchors are both the top right corner, so the anchored position is the gap
        // between the two corners. That corner is at (1060, 1880) units, and half the size less
        // gives the centre (960, 1830).
        rect.SetPivot(glm::vec2(1.0f));
        rect.SetSizeDelta({200.0f, 100.0f});
        rect.SetAnchors(glm::vec2(1.0f), glm::vec2(1.0f));
        rect.SetAnchoredPosition({-20.0f, -40.0f});
        // The layout runs before the rectangle is returned, so callers can measure it at once.
        canvas.UpdateLayout();
        return rect;
    }
    Canvas& AddCanvas(Camera* camera) {
        Canvas& canvas = scene.CreateNode("Canvas").AddComponent<Canvas>();
        canvas.SetWorldCamera(camera);
        return canvas;
    }

    Engine engine;
    Scene& scene = engine.Scenes().CreateScene("UI", 1);
};

TEST_F(UiElementLookupTest, TheCentreLandsOnTheSamePixelsThroughACameraOrAsAnOverlay) {
    Node& eye = scene.CreateNode("UICamera");
    // The camera is moved and turned so that the canvas has to follow its pose; the button must
    // still land on the overlay's pixels.
    eye.SetPose({4.0f, 1.0f, -3.0f}, Quaternions::Euler(10.0f, 35.0f, 0.0f));
    Canvas& throughCamera = AddCanvas(&eye.AddComponent<Camera>());
    Canvas& overlay = AddCanvas(nullptr);
    for (Canvas* canvas : {&throughCamera, &overlay}) {
        const ScreenRect shown = ScreenRect::Of(AddButton(*canvas, "Play"));
        ASSERT_TRUE(shown.visible);
        EXPECT_NEAR(shown.center.x, 480.0f, 0.05f);
        EXPECT_NEAR(shown.center.y, 915.0f, 0.05f);
    }
}

TEST_F(UiElementLookupTest, VisibleMeansActiveUnderAnEnabledCanvasAndNotFadedOut) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(Canvas& canvas, Node& button);
        bool visible;
    };
    const Case cases[] = {
        {"as built", [](Canvas&, Node&) {}, true},
        {"button inactive", [](Canvas&, Node& button) { button.SetActive(false); }, false},
        {"canvas disabled", [](Canvas& canvas, Node&) { canvas.SetEnabled(false); }, false},
        {"group at alpha 0 above",
         [](Canvas& canvas, Node&) { canvas.GetNode().AddComponent<CanvasGroup>().alpha = 0.0f; }, false},
        {"faint but there", [](Canvas&, Node& button) { button.AddComponent<CanvasGroup>().alpha = 0.01f; },
         true},
        {"own group ignores the faded one above",
         [](Canvas& canvas, Node& button) {
             // The canvas group alone would hide the button, as in the alpha 0 case above; the
             // button's own group cuts it off from that.
             canvas.GetNode().AddComponent<CanvasGroup>().alpha = 0.0f;
             CanvasGroup& own = button.AddComponent<CanvasGroup>();
             own.ignoreParentGroups = true;
         },
         true},
        {"disabled group counts for nothing",
         [](Canvas& canvas, Node&) {
             CanvasGroup& group = canvas.GetNode().AddComponent<CanvasGroup>();
             group.alpha = 0.0f;
             group.SetEnabled(false);
         },
         true},
    };
    for (const Case& c : cases) {
        // Each case gets its own engine, so a change made by one case can't reach the next and
        // there is only one "Play" to find.
        Engine fresh;
        Scene& ui = fresh.Scenes().CreateScene("UI", 1);
        Canvas& canvas = ui.CreateNode("Canvas").AddComponent<Canvas>();
        Node& button = canvas.GetNode().CreateChild("Play");
        button.AddComponent<RectTransform>();
        c.change(canvas, button);
        const auto status = UiElementLookup::FindVisible(fresh.Scenes(), "Play").status;
        EXPECT_EQ(status, c.visible ? UiElementLookup::Result::Status::Visible
                                    : UiElementLookup::Result::Status::Hidden)
            << c.what;
    }
    // A rectangle with no canvas above it is reported as Hidden, not Missing: the name was found
    // but nothing draws it.
    scene.CreateNode("NoCanvas").AddComponent<RectTransform>();
    EXPECT_EQ(UiElementLookup::FindVisible(engine.Scenes(), "NoCanvas").status,
              UiElementLookup::Result::Status::Hidden);
}

TEST_F(UiElementLookupTest, FindVisibleSkipsHiddenNamesakesAndNodesOutsideTheUi) {
    Canvas& canvas = AddCanvas(nullptr);
    scene.CreateNode("Play");  // a world object of that name, not UI
    AddButton(canvas, "Play").GetNode().SetActive(false);
    Canvas& second = AddCanvas(nullptr);
    // The visible button is created last, after a world node and an inactive button of the same
    // name, so a lookup that stopped at the first match would fail here.
    AddButton(second, "Play");
    const UiElementLookup::Result found = UiElementLookup::FindVisible(engine.Scenes(), "Play");
    EXPECT_EQ(found.status, UiElementLookup::Result::Status::Visible);
    EXPECT_NEAR(found.center.x, 480.0f, 0.05f);
    // No node has this name at all, which is what sets Missing apart from Hidden.
    EXPECT_EQ(UiElementLookup::FindVisible(engine.Scenes(), "Quit").status,
              UiElementLookup::Result::Status::Missing);
}

}  // namespace
}  // namespace engine
