/*
 * Checks the matrix builders by sending single points through them and comparing where they land.
 * World space has the camera facing +Z, while view space follows OpenGL and looks down -Z, so the
 * view tests cover that flip as well as position and rotation.
 */
#include "engine/math/Matrices.h"

#include <gtest/gtest.h>

#include "engine/math/Approx.h"
#include "engine/math/Quaternions.h"

namespace engine {
namespace {

using test::Near;

// Dividing by w matters for the projection matrix. Moves, turns and scales leave w at 1, so the
// same helper serves them too.
glm::vec3 Transform(const glm::mat4& matrix, const glm::vec3& point) {
    const glm::vec4 result = matrix * glm::vec4(point, 1.0f);
    return glm::vec3(result) / result.w;
}

TEST(MatricesTest, TrsScalesThenRotatesThenMoves) {
    const glm::mat4 trs = Matrices::TRS({10, 0, 0}, Quaternions::Euler(0, 90, 0), {2, 1, 1});
    // Scaling makes (2, 0, 0), the yaw turns that to (0, 0, -2), and the move adds 10 to x.
    EXPECT_TRUE(Near(Transform(trs, {1, 0, 0}), {10, 0, -2}));
    // Here z has scale 1, so the turned point is (1, 0, 0) and ends at x 11. Scaling after the
    // turn would give 12.
    EXPECT_TRUE(Near(Transform(trs, {0, 0, 1}), {11, 0, 0}));
}

TEST(MatricesTest, WorldToCameraPutsWhatTheCameraFacesAtNegativeZAndKeepsRightOnTheRight) {
    struct Case {
        glm::vec3 cameraPosition;
        glm::quat cameraRotation;
        glm::vec3 worldPoint;
        glm::vec3 viewPoint;
    };
    const Case cases[] = {
        {{0, 0, -10}, Quaternions::kIdentity, {0, 0, 0}, {0, 0, -10}},
        {{0, 0, -10}, Quaternions::kIdentity, {2, 3, 0}, {2, 3, -10}},
        // Turned to face +X: its right is -Z.
        {{0, 0, 0}, Quaternions::Euler(0, 90, 0), {5, 0, -1}, {1, 0, -5}},
        {{0, 0, 0}, Quaternions::kIdentity, {0, 0, -4}, {0, 0, 4}},
    };
    for (const Case& c : cases) {
        const glm::mat4 view =
            Matrices::WorldToCamera(Matrices::TRS(c.cameraPosition, c.cameraRotation, glm::vec3(1.0f)));
        EXPECT_TRUE(Near(Transform(view, c.worldPoint), c.viewPoint));
    }
}

TEST(MatricesTest, PerspectiveMapsTheNearAndFarPlanesToGlDepth) {
    const glm::mat4 projection = Matrices::Perspective(60.0f, 2.0f, 0.5f, 100.0f);
    EXPECT_NEAR(Transform(projection, {0, 0, -0.5f}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(Transform(projection, {0, 0, -100.0f}).z, 1.0f, 1e-4f);
    // The top edge of a 60 degree view, one unit away, is at tan(30 degrees).
    EXPECT_NEAR(Transform(projection, {0, std::tan(glm::radians(30.0f)), -1.0f}).y, 1.0f, 1e-4f);
    // The aspect ratio of 2 makes the view twice as wide as it is high, so the right edge is at
    // twice the tangent, about 1.155.
    EXPECT_NEAR(Transform(projection, {2.0f * std::tan(glm::radians(30.0f)), 0, -1.0f}).x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
