#include "engine/render/ViewFrustum.h"

namespace engine {

ViewFrustum::ViewFrustum(const glm::mat4& viewProjection) {
    const glm::mat4 m = glm::transpose(viewProjection);
    // Clip-space -w <= x, y, z <= w, each side a combination of the matrix's rows.
    _planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (glm::vec4& plane : _planes) {
        const float length = glm::length(glm::vec3(plane));
        if (length > 0.0f) {
            plane /= length;
        }
    }
}

bool ViewFrustum::IntersectsSphere(const glm::vec3& center, float radius) const {
    for (const glm::vec4& plane : _planes) {
        if (glm::dot(glm::vec3(plane), center) + plane.w < -radius) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
