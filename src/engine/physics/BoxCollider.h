#pragma once

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

// A box in its node's local space: `size` along the node's axes, scaled by the node.
class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};

    ColliderShape ShapeFor(const glm::vec3& scale) const override;

    static void DeclareFields(FieldList<BoxCollider>& fields) {
        DeclareCommonFields(fields);
        fields.Add("size", &BoxCollider::size);
    }
};

}  // namespace engine
