/*
 * Checks how a camera turns its node's pose, its viewport and the screen size into projections.
 * Test points are built from the node's own axes, so the expected pixels stay simple although the
 * camera is moved and rotated. Projection is checked forwards, then there and back, and then with
 * the view matrix replaced and restored.
 */
#include <gtest/gtest.h>

#include "engine/math/Approx.h"
#include "engine/math/Matrices.h"
#include "engine/math/Quaternions.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

// The camera sits away from the origin and is turned about two axes, so a lost translation or
// rotation shows up in the results. The engine's scene holds the camera; the pointer is only a
// handle to it.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        engine.GetInput().SetScreenSize({540, 960});
        Node& node = engine.Scenes().CreateScene("Level", 1).CreateNode("Camera");
        node.SetPose({1.0f, 2.0f, 3.0f}, Quaternions::Euler(10.0f, 30.0f, 0.0f));
        camera = &node.AddComponent<Camera>();
    }

    Engine engine;
    Camera* camera = nullptr;
};

TEST_F(CameraTest, ScreenPointsFollowTheScreensConventions) {
    const Node& node = camera->GetNode();
    // A point straight ahead lands in the middle of the 540 x 960 screen, and its z is the
    // distance along the view direction, here 5.
    const glm::vec3 ahead = node.Position() + node.Forward() * 5.0f;
    const glm::vec3 center = camera->WorldToScreenPoint(ahead);
    EXPECT_TRUE(test::Near(center, {270.0f, 480.0f, 5.0f}, 1e-3f));
    // Origin bottom-left: right is larger x, up is larger y; behind the camera is a negative z.
    EXPECT_GT(camera->WorldToScreenPoint(ahead + node.Right()).x, 270.0f);
    EXPECT_GT(camera->WorldToScreenPoint(ahead + node.Up()).y, 480.0f);
    EXPECT_LT(camera->WorldToScreenPoint(node.Position() - node.Forward()).z, 0.0f);
}

TEST_F(CameraTest, ScreenToWorldUndoesWorldToScreen) {
    // Two opposite corners and an inner point, each at a different depth, since z decides how far
    // from the camera the world point lies.
    const glm::vec3 screenPoints[] = {{0.0f, 0.0f, 1.0f}, {540.0f, 960.0f, 20.0f}, {100.0f, 700.0f, 7.5f}};
    for (const glm::vec3& screen : screenPoints) {
        const glm::vec3 world = camera->ScreenToWorldPoint(screen);
        EXPECT_TRUE(test::Near(camera->WorldToScreenPoint(world), screen, 2e-3f));
    }
    const glm::vec3 direction = camera->ScreenPointToDirection({270.0f, 480.0f});
    EXPECT_TRUE(test::Near(direction, camera->GetNode().Forward()));
}

TEST_F(CameraTest, TheViewportNarrowsThePixelRectangle) {
    // The fractions are x, y, width and height: 0.5 x 540 = 270 and 0.25 x 960 = 240. The centre
    // of that rectangle is (270 + 135, 120), which is where a point ahead must now land.
    camera->viewport = {0.5f, 0.0f, 0.5f, 0.25f};
    const Rect rect = camera->PixelRect();
    EXPECT_EQ(rect, (Rect{270.0f, 0.0f, 270.0f, 240.0f}));
    EXPECT_FLOAT_EQ(camera->Aspect(), 270.0f / 240.0f);
    const Node& node = camera->GetNode();
    EXPECT_TRUE(test::Near(camera->WorldToScreenPoint(node.Position() + node.Forward()),
                           {405.0f, 120.0f, 1.0f}, 1e-3f));
}

TEST_F(CameraTest, ASetViewMatrixReplacesTheNodesUntilReset) {
    const glm::mat4 own = camera->WorldToCameraMatrix();
    // The camera shake's matrix: T x W, T flipping z (the view looks down -z), W the node's
    // world-to-local. With a zero offset it must be the camera's own view.
    const glm::mat4 shakeAtRest =
        Matrices::TRS(glm::vec3(0.0f), Quaternions::kIdentity, {1.0f, 1.0f, -1.0f}) *
        camera->GetNode().WorldToLocal();
    // glm matrices are stored by column, so this compares the top three rows of each column and
    // leaves out the bottom row.
    for (int column = 0; column < 4; ++column) {
        EXPECT_TRUE(test::Near(glm::vec3(shakeAtRest[column]), glm::vec3(own[column])));
    }
    // The offset is applied after the world-to-local step, so it shifts everything 0.5 to the
    // right in view space. The point ahead therefore leaves the centre at x = 270.
    const glm::mat4 shaken = Matrices::TRS({0.5f, 0.0f, 0.0f}, Quaternions::kIdentity, {1.0f, 1.0f, -1.0f}) *
                             camera->GetNode().WorldToLocal();
    camera->SetWorldToCameraMatrix(shaken);
    EXPECT_TRUE(camera->HasCustomWorldToCameraMatrix());
    EXPECT_EQ(camera->WorldToCameraMatrix(), shaken);
    const Node& node = camera->GetNode();
    EXPECT_GT(camera->WorldToScreenPoint(node.Position() + node.Forward()).x, 270.0f);
    camera->ResetWorldToCameraMatrix();
    EXPECT_EQ(camera->WorldToCameraMatrix(), own);
}

TEST_F(CameraTest, TheNodesScaleIsNoPartOfTheView) {
    const glm::mat4 own = camera->WorldToCameraMatrix();
    camera->GetNode().SetLocalScale({2.0f, 3.0f, 4.0f});
    EXPECT_EQ(camera->WorldToCameraMatrix(), own);
}

}  // namespace
}  // namespace engine
