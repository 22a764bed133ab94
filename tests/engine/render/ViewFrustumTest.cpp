#include <gtest/gtest.h>

#include "engine/math/Matrices.h"
#include "engine/math/Quaternions.h"
#include "engine/render/ViewFrustum.h"

namespace engine {
namespace {

TEST(ViewFrustumTest, SpheresInsideOrTouchingTheViewPassTheRestAreCulled) {
    // A camera at the origin looking along +Z, 90 degrees high, square, 1 to 100 deep.
    const glm::mat4 view = Matrices::WorldToCamera(glm::mat4(1.0f));
    const ViewFrustum frustum(Matrices::Perspective(90.0f, 1.0f, 1.0f, 100.0f) * view);
    struct Case {
        glm::vec3 center;
        float radius;
        bool visible;
    };
    const Case cases[] = {
        {{0, 0, 10}, 0.5f, true},     // straight ahead
        {{0, 0, -10}, 0.5f, false},   // behind
        {{0, 0, 0.5f}, 1.0f, true},   // straddles the near plane
        {{20, 0, 10}, 1.0f, false},   // far to the right of a 45-degree half angle
        {{11, 0, 10}, 1.0f, true},    // just outside the edge, but its radius reaches in
        {{0, 0, 150}, 10.0f, false},  // beyond the far plane
    };
    for (const Case& c : cases) {
        EXPECT_EQ(frustum.IntersectsSphere(c.center, c.radius), c.visible)
            << c.center.x << ", " << c.center.y << ", " << c.center.z;
    }
}

}  // namespace
}  // namespace engine
