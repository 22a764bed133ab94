/*
 * Grows a line's point list on demand and turns its points into world positions.
 */
#include "engine/fx/LineRenderer.h"

#include "engine/scene/Node.h"

namespace engine {

void LineRenderer::SetPosition(std::size_t index, const glm::vec3& position) {
    if (index >= positions.size()) {
        // Every added slot takes this position: setting index 4 on a two-point line fills 2, 3 and
        // 4.
        positions.resize(index + 1, position);
    }
    positions[index] = position;
}

glm::vec3 LineRenderer::WorldPosition(std::size_t index) const {
    const glm::vec3 point = GetPosition(index);
    return useWorldSpace ? point : GetNode().TransformPoint(point);
}

}  // namespace engine
