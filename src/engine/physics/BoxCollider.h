#pragma once

#include <glm/glm.hpp>

#include "engine/content/FieldList.h"
#include "engine/scene/Component.h"

namespace engine {

// An axis-aligned box in its node's local space (the node's scale sizes it): the static level
// geometry that physics collides with and navigation is built from, and the trigger volumes that
// shot rays test against. Only data for now; the physics world reads it when it arrives.
class BoxCollider : public Component {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    // Triggers report rays and overlaps but never block a body.
    bool isTrigger = false;

    static void DeclareFields(FieldList<BoxCollider>& fields) {
        fields.Add("center", &BoxCollider::center);
        fields.Add("size", &BoxCollider::size);
        fields.Add("isTrigger", &BoxCollider::isTrigger);
    }
};

}  // namespace engine
