#pragma once

#include <glm/glm.hpp>

namespace engine {

// The directional light's view of the part of the camera's view that gets shadows: an orthographic
// box around the sphere that holds the camera's frustum from its near plane to the shadow distance.
// The sphere's size does not change as the camera turns, and the box moves in whole shadow-map
// texels, so shadow edges stay still while the player aims.
class ShadowProjection {
public:
    struct View {
        glm::mat4 cameraToWorld{1.0f};  // the inverse of the camera's GL view matrix
        float fieldOfView = 60.0f;      // vertical, degrees
        float aspect = 1.0f;
        float nearPlane = 0.3f;
        float shadowDistance = 40.0f;
    };

    // How far behind the covered sphere casters still throw shadows into it (tall props, the sun
    // low over the level).
    static constexpr float kCasterReach = 60.0f;

    static glm::mat4 Fit(const View& view, const glm::vec3& lightDirection, int mapSize);
};

}  // namespace engine
