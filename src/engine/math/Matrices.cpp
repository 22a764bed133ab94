/*
 * Builds transform, view and projection matrices for column vectors, so the rightmost factor
 * applies first.
 */
#include "engine/math/Matrices.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::mat4 Matrices::TRS(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) {
    const glm::mat4 translated = glm::translate(glm::mat4(1.0f), position);
    return glm::scale(translated * glm::mat4_cast(rotation), scale);
}

glm::mat4 Matrices::WorldToCamera(const glm::mat4& cameraToWorld) {
    // The flip stands on the left to act after the inverse: a point 5 units ahead ends at z = -5.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

glm::mat4 Matrices::Perspective(float verticalFovDegrees, float aspect, float near, float far) {
    return glm::perspectiveRH_NO(glm::radians(verticalFovDegrees), aspect, near, far);
}

}  // namespace engine
