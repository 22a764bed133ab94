/*
 * Turns the camera's view into a single light matrix. It takes the eight frustum corners to world
 * space, wraps them in a sphere, sets an orthographic camera back along the light, and finally
 * shifts the projection onto the shadow map's texel grid.
 */
#include "engine/render/ShadowProjection.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <initializer_list>

#include "engine/math/Matrices.h"
#include "engine/math/Quaternions.h"
#include "engine/math/Vectors.h"

namespace engine {

glm::mat4 ShadowProjection::Fit(const View& view, const glm::vec3& lightDirection, int mapSize) {
    const float tanHalf = std::tan(glm::radians(view.fieldOfView) * 0.5f);
    glm::vec3 corners[8];
    int index = 0;
    // The far slice stays beyond the near one even when the shadow distance is shorter than the
    // near plane.
    for (float distance : {view.nearPlane, std::max(view.shadowDistance, view.nearPlane + 0.01f)}) {
        const float halfHeight = distance * tanHalf;
        const float halfWidth = halfHeight * view.aspect;
        for (float x : {-halfWidth, halfWidth}) {
            for (float y : {-halfHeight, halfHeight}) {
                corners[index++] = glm::vec3(view.cameraToWorld * glm::vec4(x, y, -distance, 1.0f));
            }
        }
    }
    glm::vec3 center(0.0f);
    for (const glm::vec3& corner : corners) {
        center += corner / 8.0f;
    }
    float radius = 0.0f;
    for (const glm::vec3& corner : corners) {
        radius = std::max(radius, glm::length(corner - center));
    }
    // Rounding errors would make the radius flicker from frame to frame; a coarse step cannot.
    radius = std::ceil(radius * 4.0f) / 4.0f;

    const glm::vec3 direction = Vectors::NormalizedOrZero(lightDirection);
    const glm::vec3 forward =
        glm::dot(direction, direction) > 0.0f ? direction : glm::vec3(0.0f, -1.0f, 0.0f);
    // A nearly vertical light is almost parallel to the usual up vector, which would leave the
    // sideways axis undefined.
    const glm::vec3 up = std::abs(forward.y) > 0.99f ? Vectors::kForward : Vectors::kUp;
    const glm::vec3 eye = center - forward * (radius + kCasterReach);
    const glm::mat4 lightView =
        Matrices::WorldToCamera(Matrices::TRS(eye, Quaternions::LookRotation(forward, up), glm::vec3(1.0f)));
    // The far plane just reaches the sphere's far side: with radius 10 the eye is 70 from the
    // centre and the depth is 80.
    glm::mat4 projection =
        glm::orthoRH_NO(-radius, radius, -radius, radius, 0.0f, 2.0f * radius + kCasterReach);

    // Clip space is 2 units wide, so half the map size is the number of texels per unit.
    const float texels = static_cast<float>(mapSize) * 0.5f;
    const glm::vec4 origin = projection * lightView * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    const glm::vec2 snapped = glm::round(glm::vec2(origin) * texels) / texels;
    projection[3].x += snapped.x - origin.x;
    projection[3].y += snapped.y - origin.y;
    return projection * lightView;
}

}  // namespace engine
