#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Matrices between the world's conventions (+Z forward, cameras look along their +Z) and OpenGL's
// (the view looks along -Z, clip depth -1..1).
class Matrices {
public:
    // Translation * rotation * scale: scales first, then rotates, then moves.
    static glm::mat4 TRS(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale);
    // The GL view matrix of a camera with this local-to-world matrix. Z is flipped because our camera
    // looks along its +Z and GL's view looks along -Z: a point in front of the camera ends up at a
    // negative view-space z.
    static glm::mat4 WorldToCamera(const glm::mat4& cameraToWorld);
    // OpenGL clip space for a vertical field of view in degrees.
    static glm::mat4 Perspective(float verticalFovDegrees, float aspect, float near, float far);
};

}  // namespace engine
