#pragma once

#include <array>
#include <glm/glm.hpp>

namespace engine {

// The six planes of a view-projection matrix's clip volume, for culling by bounding sphere.
class ViewFrustum {
public:
    explicit ViewFrustum(const glm::mat4& viewProjection);

    bool IntersectsSphere(const glm::vec3& center, float radius) const;

private:
    std::array<glm::vec4, 6> _planes;  // xyz inward normal (unit), w distance
};

}  // namespace engine
