/*
 * Fits a light-space matrix to a camera's view under a slanted sun and checks what shadow drawing
 * depends on. Points along the centre of the view must land inside the clip box, and the texel
 * grid must stay fixed to the world while the camera turns or moves. Both tests build a view with
 * ViewFrom, hand it to ShadowProjection::Fit and read the resulting matrix through Project.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Matrices.h"
#include "engine/math/Quaternions.h"
#include "engine/render/ShadowProjection.h"

namespace engine {
namespace {

constexpr int kMapSize = 1024;
const glm::vec3 kSunDirection = glm::normalize(glm::vec3(0.3f, -1.0f, 0.5f));

// The camera's matrix comes from inverting WorldToCamera, not straight from the TRS, so it carries
// the same axis convention as the view matrix.
ShadowProjection::View ViewFrom(const glm::vec3& position, const glm::quat& rotation) {
    ShadowProjection::View view;
    view.cameraToWorld =
        glm::inverse(Matrices::WorldToCamera(Matrices::TRS(position, rotation, glm::vec3(1.0f))));
    view.fieldOfView = 60.0f;
    view.aspect = 540.0f / 960.0f;
    view.nearPlane = 0.3f;
    view.shadowDistance = 30.0f;
    return view;
}

// Divides by w, so the result is in normalized device coordinates, where -1 to 1 on an axis is
// inside the box.
glm::vec3 Project(const glm::mat4& matrix, const glm::vec3& point) {
    const glm::vec4 clip = matrix * glm::vec4(point, 1.0f);
    return glm::vec3(clip) / clip.w;
}

TEST(ShadowProjectionTest, TheBoxHoldsTheShadowedPartOfTheView) {
    const glm::vec3 eye(-3.0f, 2.0f, 0.0f);
    const glm::quat rotation = Quaternions::Euler(10.0f, 90.0f, 0.0f);
    const glm::mat4 shadow = ShadowProjection::Fit(ViewFrom(eye, rotation), kSunDirection, kMapSize);
    const glm::vec3 forward = Quaternions::Forward(rotation);
    // The samples run from the near plane at 0.3 to just short of the shadow distance of 30, so
    // both ends of the fitted range are tried.
    for (float distance : {0.3f, 10.0f, 29.0f}) {
        const glm::vec3 p = Project(shadow, eye + forward * distance);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(p[axis], -1.0f) << "distance " << distance;
            EXPECT_LE(p[axis], 1.0f) << "distance " << distance;
        }
    }
    // A caster up the sun's ray from a shadowed point lands on the same texel, nearer the light.
    const glm::vec3 ground = eye + forward * 10.0f;
    // kSunDirection is the way the light travels, so subtracting it climbs towards the sun.
    const glm::vec3 caster = ground - kSunDirection * 5.0f;
    EXPECT_NEAR(Project(shadow, caster).x, Project(shadow, ground).x, 1e-4f);
    EXPECT_NEAR(Project(shadow, caster).y, Project(shadow, ground).y, 1e-4f);
    EXPECT_LT(Project(shadow, caster).z, Project(shadow, ground).z);
}

TEST(ShadowProjectionTest, ShadowsDoNotCrawlWhenTheCameraTurnsOrMoves) {
    const glm::vec3 eye(0.0f, 2.0f, 0.0f);
    const glm::mat4 before =
        ShadowProjection::Fit(ViewFrom(eye, Quaternions::Euler(10.0f, 90.0f, 0.0f)), kSunDirection, kMapSize);
    const glm::mat4 turned =
        ShadowProjection::Fit(ViewFrom(eye, Quaternions::Euler(12.0f, 97.0f, 0.0f)), kSunDirection, kMapSize);
    // Turning keeps the covered size, so a texel keeps its world size...
    EXPECT_NEAR(glm::length(glm::vec3(turned[0])), glm::length(glm::vec3(before[0])), 1e-6f);
    // ...and any move shifts the world by whole texels, so edges do not shimmer.
    const glm::mat4 moved = ShadowProjection::Fit(
        ViewFrom(eye + glm::vec3(0.013f, 0.0f, 0.021f), Quaternions::Euler(10.0f, 90.0f, 0.0f)),
        kSunDirection, kMapSize);
    const glm::vec3 point(4.0f, 0.0f, 1.0f);
    // Device coordinates span 2 units across the 1024 texels, so a difference times 512 is a count
    // of texels; 0.25 would be 128.
    const glm::vec2 shift =
        (glm::vec2(Project(moved, point)) - glm::vec2(Project(before, point))) * (kMapSize * 0.5f);
    EXPECT_NEAR(shift.x, std::round(shift.x), 1e-2f);
    EXPECT_NEAR(shift.y, std::round(shift.y), 1e-2f);
}

}  // namespace
}  // namespace engine
