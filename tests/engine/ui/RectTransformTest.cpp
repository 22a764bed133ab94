/*
 * Checks how a UI rectangle is placed inside its parent and how it maps to the screen. The fixture
 * gives each test its own engine and a parent of known size, and AddChild places a child whose
 * result can be worked out by hand. The tests compare placements with a table, resize the parent
 * and lay the child out again, and follow a corner through a camera to a pixel and back.
 */
#include <gtest/gtest.h>

#include "engine/math/Approx.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A 1000 x 2000 parent with its pivot in the middle, and one child to place in it.
class RectTransformTest : public ::testing::Test {
protected:
    RectTransformTest() {
        Node& root = scene.CreateNode("Root");
        parent = &root.AddComponent<RectTransform>();
        parent->SetSizeDelta({1000.0f, 2000.0f});
    }

    RectTransform& AddChild(const glm::vec2& anchorMin, const glm::vec2& anchorMax, const glm::vec2& pivot,
                            const glm::vec2& sizeDelta, const glm::vec2& anchoredPosition) {
        RectTransform& rect = parent->GetNode().CreateChild("Child").AddComponent<RectTransform>();
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetPivot(pivot);
        rect.SetSizeDelta(sizeDelta);
        rect.SetAnchoredPosition(anchoredPosition);
        return rect;
    }

    // Members are built in declaration order: the engine has to exist before the scene is created
    // from it.
    Engine engine;
    Scene& scene = engine.Scenes().CreateScene("UI", 1);
    RectTransform* parent = nullptr;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangle) {
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        glm::vec2 expectedPosition;  // the node's local position in the parent
        Rect expectedLocalRect;
    };
    // The parent spans -500 to 500 by -1000 to 1000 around its pivot. For the top edge case the
    // anchor (0.5, 1) is the point (0, 1000), and the offset (0, -40) gives (0, 960). Where the
    // anchors differ, their span is added to sizeDelta: 1000 - 40 = 960 wide with margins, so a
    // middle pivot puts the left edge at -480.
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {10, 20},
         {10, 20},
         {-50, -25, 100, 50}},
        {"top edge, hanging down",
         {0.5f, 1},
         {0.5f, 1},
         {0.5f, 1},
         {200, 100},
         {0, -40},
         {0, 960},
         {-100, -100, 200, 100}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {100, 100}, {5, 5}, {-495, -995}, {0, 0, 100, 100}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-40, -40},
         {0, 0},
         {0, 0},
         {-480, -980, 960, 1960}},
        {"stretched across the top",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 300},
         {0, 0},
         {0, 1000},
         {-500, -300, 1000, 300}},
    };
    for (const Case& c : cases) {
        const RectTransform& rect =
            AddChild(c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.anchoredPosition);
        // Exact comparison works because these halves and whole numbers have exact float values.
        EXPECT_EQ(glm::vec2(rect.GetNode().LocalPosition()), c.expectedPosition) << c.name;
        EXPECT_EQ(rect.LocalRect(), c.expectedLocalRect) << c.name;
        EXPECT_EQ(rect.AnchoredPosition(), c.anchoredPosition) << c.name;
    }
}

TEST_F(RectTransformTest, AResizedParentCarriesItsChildrenWithTheirAnchors) {
    // The corner starts at (500, 1000) + (-10, -10) = (490, 990); the direct move takes x to 485,
    // an offset of -15.
    RectTransform& corner = AddChild({1, 1}, {1, 1}, {1, 1}, {100, 100}, {-10, -10});
    // Game code moves UI nodes directly; the move is kept as an offset from the anchors.
    corner.GetNode().SetLocalPosition(corner.GetNode().LocalPosition() + glm::vec3(-5.0f, 0.0f, 0.0f));
    parent->SetSizeDelta({600.0f, 1000.0f});
    // The parent's top right corner is now (300, 500), so the kept offset (-15, -10) must give
    // (285, 490).
    corner.UpdateLayout();
    EXPECT_EQ(glm::vec2(corner.GetNode().LocalPosition()), glm::vec2(300 - 15, 500 - 10));
    EXPECT_EQ(corner.AnchoredPosition(), glm::vec2(-15, -10));
}

TEST_F(RectTransformTest, WorldCornersAndScreenPointsAgree) {
    RectTransform& rect = AddChild({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0});
    // At scale 0.01 the 100 x 50 rectangle measures 1 x 0.5 in the world, so its corners lie 0.5
    // and 0.25 from the centre.
    parent->GetNode().SetLocalScale({0.01f, 0.01f, 0.01f});
    parent->GetNode().SetLocalPosition({0.0f, 0.0f, 5.0f});
    const std::array<glm::vec3, 4> corners = rect.WorldCorners();
    EXPECT_TRUE(test::Near(corners[0], {-0.5f, -0.25f, 5.0f}));
    EXPECT_TRUE(test::Near(corners[2], {0.5f, 0.25f, 5.0f}));

    Camera& camera = scene.CreateNode("Camera").AddComponent<Camera>();
    const glm::vec3 screen = camera.WorldToScreenPoint(corners[2]);
    glm::vec2 local(0.0f);
    // The way back from the pixel must end at the same corner in unscaled local units, (50, 25).
    ASSERT_TRUE(rect.ScreenPointToLocalPoint(glm::vec2(screen), &camera, local));
    EXPECT_NEAR(local.x, 50.0f, 0.05f);
    EXPECT_NEAR(local.y, 25.0f, 0.05f);
    EXPECT_TRUE(rect.ContainsScreenPoint(glm::vec2(camera.WorldToScreenPoint({0.0f, 0.0f, 5.0f})), &camera));
    // x = 0.6 lies just past the half width of 0.5.
    EXPECT_FALSE(rect.ContainsScreenPoint(glm::vec2(camera.WorldToScreenPoint({0.6f, 0.0f, 5.0f})), &camera));

    // The camera looks along the plane: no point of it is under the pointer.
    camera.GetNode().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    EXPECT_FALSE(rect.ScreenPointToLocalPoint({270.0f, 480.0f}, &camera, local));
}

}  // namespace
}  // namespace engine
