#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Approx.h"
#include "engine/math/Quaternions.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

class CanvasTest : public ::testing::Test {
protected:
    // Runs after the members below are initialised, so the engine exists, and before a test adds a
    // canvas that depends on the size.
    CanvasTest() { engine.GetInput().SetScreenSize({540, 960}); }

    Canvas& AddCanvas(Camera* camera) {
        Canvas& canvas = scene.CreateNode("Canvas").AddComponent<Canvas>();
        canvas.SetWorldCamera(camera);
        return canvas;
    }

    Engine engine;
    Scene& scene = engine.Scenes().CreateScene("UI", 1);
};

TEST_F(CanvasTest, TheScaleFollowsTheScreenAsMatchAsks) {
    struct Case {
        glm::ivec2 screen;
        float match;
        float scale;
        CanvasScaleMode mode = CanvasScaleMode::MatchWidthOrHeight;
    };
    const Case cases[] = {
        {{540, 960}, 0.0f, 0.5f},              // half the reference's width
        {{540, 960}, 1.0f, 0.5f},              // and half its height
        {{1080, 960}, 0.0f, 1.0f},             // wide screen, by width
        {{1080, 960}, 1.0f, 0.5f},             // by height
        {{1080, 960}, 0.5f, std::sqrt(0.5f)},  // halfway in log space
        // Expand: the smaller ratio, so a tall phone gets 1080 x 2340 units and a tablet 1440 x 1920.
        {{1080, 2340}, 0.5f, 1.0f, CanvasScaleMode::Expand},
        {{768, 1024}, 0.5f, 1024.0f / 1920.0f, CanvasScaleMode::Expand},
        {{1080, 2340}, 0.5f, 2340.0f / 1920.0f, CanvasScaleMode::Shrink},
    };
    Canvas& canvas = AddCanvas(nullptr);
    for (const Case& c : cases) {
        engine.GetInput().SetScreenSize(c.screen);
        canvas.matchWidthOrHeight = c.match;
        canvas.scaleMode = c.mode;
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
        EXPECT_NEAR(canvas.Size().x * canvas.ScaleFactor(), static_cast<float>(c.screen.x), 1e-3f);
    }
}

TEST_F(CanvasTest, AScreenCanvasCoversItsCamerasViewAtThePlaneDistance) {
    Node& eye = scene.CreateNode("UICamera");
    // A turned and shifted camera, so that a canvas ignoring its position or rotation would miss
    // the expected place.
    eye.SetPose({2.0f, 3.0f, -1.0f}, Quaternions::Euler(15.0f, 70.0f, 0.0f));
    Camera& camera = eye.AddComponent<Camera>();
    Canvas& canvas = AddCanvas(&camera);
    canvas.planeDistance = 7.0f;
    // planeDistance is a plain field, so the new distance takes effect when the layout is
    // computed.
    canvas.UpdateLayout();

    EXPECT_EQ(canvas.Rect().Size(), glm::vec2(1080.0f, 1920.0f));
    EXPECT_TRUE(test::Near(canvas.GetNode().Position(), eye.Position() + eye.Forward() * 7.0f));
    // The canvas's corners land on the screen's corners, so canvas units scale with the screen.
    const std::array<glm::vec3, 4> corners = canvas.Rect().WorldCorners();
    EXPECT_TRUE(test::Near(camera.WorldToScreenPoint(corners[0]), {0.0f, 0.0f, 7.0f}, 1e-2f));
    EXPECT_TRUE(test::Near(camera.WorldToScreenPoint(corners[2]), {540.0f, 960.0f, 7.0f}, 1e-2f));

    // It follows the camera in its own update, with or without a window.
    eye.SetLocalPosition({0.0f, 0.0f, 0.0f});
    engine.RunFrame(1.0f / 60.0f);
    // The camera kept its rotation and moved to the origin, which leaves just the forward offset.
    EXPECT_TRUE(test::Near(canvas.GetNode().Position(), eye.Forward() * 7.0f));
}

TEST_F(CanvasTest, WithoutACameraTheCanvasIsAnOverlayInScreenPixels) {
    Canvas& canvas = AddCanvas(nullptr);
    const std::array<glm::vec3, 4> corners = canvas.Rect().WorldCorners();
    EXPECT_TRUE(test::Near(corners[0], {0.0f, 0.0f, 0.0f}, 1e-3f));
    EXPECT_TRUE(test::Near(corners[2], {540.0f, 960.0f, 0.0f}, 1e-3f));
}

TEST_F(CanvasTest, AResizeReachesTheElementsAnchors) {
    Canvas& canvas = AddCanvas(nullptr);
    Node& corner = canvas.GetNode().CreateChild("TopRight");
    RectTransform& rect = corner.AddComponent<RectTransform>();
    rect.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetAnchoredPosition({-50.0f, -50.0f});
    // Positions count from the canvas's centre. At scale 0.5 the canvas is 1080 x 1920 units, so
    // its top right corner is at (540, 960).
    EXPECT_EQ(glm::vec2(corner.LocalPosition()), glm::vec2(540.0f - 50.0f, 960.0f - 50.0f));
    engine.GetInput().SetScreenSize({1080, 960});  // scaled by width: the canvas becomes 1080 x 960
    engine.RunFrame(1.0f / 60.0f);
    // The width stays 1080 units while the height drops from 1920 to 960, so only y changes, from
    // 910 to 430.
    EXPECT_EQ(glm::vec2(corner.LocalPosition()), glm::vec2(540.0f - 50.0f, 480.0f - 50.0f));
}

// A health bar: a world canvas 200 wide, a fill stretched over it and a tip pinned to the fill's
// right end. The canvas lays its elements out only after something in it changed, so each change
// below must still reach the tip, which only the canvas's layout moves, in the very next frame.
TEST_F(CanvasTest, AWorldCanvasLaysItsElementsOutAgainAfterAnyChangeInIt) {
    Canvas& canvas = AddCanvas(nullptr);
    canvas.renderMode = CanvasRenderMode::WorldSpace;
    canvas.Rect().SetSizeDelta({200.0f, 40.0f});
    Node& fill = canvas.GetNode().CreateChild("Fill");
    RectTransform& fillRect = fill.AddComponent<RectTransform>();
    fillRect.SetSizeDelta({0.0f, 0.0f});
    fillRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    auto pinRight = [](Node& parent, const char* name) -> Node& {
        Node& node = parent.CreateChild(name);
        RectTransform& rect = node.AddComponent<RectTransform>();
        rect.SetSizeDelta({10.0f, 10.0f});
        rect.SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
        return node;
    };
    Node& tip = pinRight(fill, "Tip");
    auto tipX = [&] { return tip.LocalPosition().x; };
    auto frame = [&] { engine.RunFrame(1.0f / 60.0f); };
    frame();
    EXPECT_EQ(tipX(), 100.0f);

    fillRect.SetAnchors({0.0f, 0.0f}, {0.5f, 1.0f});  // the bar at half
    frame();
    EXPECT_EQ(tipX(), 50.0f);
    fillRect.SetPivot({0.0f, 0.5f});  // the fill now starts at its node
    frame();
    EXPECT_EQ(tipX(), 100.0f);
    canvas.Rect().SetSizeDelta({400.0f, 40.0f});  // the canvas itself
    frame();
    EXPECT_EQ(tipX(), 200.0f);
    fillRect.SetSizeDelta({-20.0f, 0.0f});
    frame();
    EXPECT_EQ(tipX(), 180.0f);

    // A steady frame leaves an element where game code put it.
    tip.SetLocalPosition({150.0f, 0.0f, 0.0f});
    frame();
    EXPECT_EQ(tipX(), 150.0f);

    // Elements added hidden wake up later; the canvas places them at their anchors meanwhile. The
    // hidden parent's rectangle comes last, so nothing could place its child before the canvas.
    Node& hidden = fill.CreateChild("Hidden");
    hidden.SetActive(false);
    Node& late = pinRight(hidden, "Late");
    RectTransform& hiddenRect = hidden.AddComponent<RectTransform>();
    hiddenRect.SetSizeDelta({60.0f, 10.0f});
    frame();
    EXPECT_EQ(late.LocalPosition().x, 30.0f);
    EXPECT_EQ(hidden.LocalPosition().x, 90.0f);
}

TEST_F(CanvasTest, AWorldCanvasKeepsItsOwnPlaceAndSize) {
    Canvas& canvas = AddCanvas(nullptr);
    canvas.renderMode = CanvasRenderMode::WorldSpace;
    canvas.Rect().SetSizeDelta({200.0f, 40.0f});
    canvas.GetNode().SetPose({5.0f, 2.0f, 0.0f}, Quaternions::kIdentity);
    canvas.UpdateLayout();
    EXPECT_EQ(canvas.GetNode().Position(), glm::vec3(5.0f, 2.0f, 0.0f));
    EXPECT_EQ(canvas.Size(), glm::vec2(200.0f, 40.0f));
    EXPECT_EQ(canvas.ScaleFactor(), 1.0f);
}

}  // namespace
}  // namespace engine
