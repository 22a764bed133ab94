#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/content/Color.h"
#include "engine/content/FieldList.h"
#include "engine/scene/Component.h"

namespace engine {

// A line through its points (two for a bullet trail), drawn as a strip that always faces the
// camera, its width and colour blending from the first point to the last. Points are world
// positions, or local to the node when useWorldSpace is off. Plain data: the game changes widths
// and points, and the renderer draws whatever they are in that frame.
class LineRenderer : public Component {
public:
    std::vector<glm::vec3> positions{glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 1.0f)};
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color endColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool useWorldSpace = true;

    static void DeclareFields(FieldList<LineRenderer>& fields) {
        fields.Add("positions", &LineRenderer::positions);
        fields.Add("startWidth", &LineRenderer::startWidth);
        fields.Add("endWidth", &LineRenderer::endWidth);
        fields.Add("startColor", &LineRenderer::startColor);
        fields.Add("endColor", &LineRenderer::endColor);
        fields.Add("useWorldSpace", &LineRenderer::useWorldSpace);
    }

    std::size_t PositionCount() const { return positions.size(); }
    // Setting a point past the end grows the line up to it.
    void SetPosition(std::size_t index, const glm::vec3& position);
    glm::vec3 GetPosition(std::size_t index) const {
        return index < positions.size() ? positions[index] : glm::vec3(0.0f);
    }
    glm::vec3 WorldPosition(std::size_t index) const;
};

}  // namespace engine
