#pragma once

#include "engine/physics/CapsuleAxis.h"
#include "engine/physics/Collider.h"

namespace engine {

// A capsule about `center`: `height` end to end (caps included) along `direction`, `radius` across.
// The node's scale along the axis stretches the height, the larger of the other two the radius; a
// height below twice the radius is a sphere.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    CapsuleAxis direction = CapsuleAxis::Y;

    ColliderShape ShapeFor(const glm::vec3& scale) const override;

    static void DeclareFields(FieldList<CapsuleCollider>& fields) {
        DeclareCommonFields(fields);
        fields.Add("radius", &CapsuleCollider::radius);
        fields.Add("height", &CapsuleCollider::height);
        fields.Add("direction", &CapsuleCollider::direction);
    }
};

}  // namespace engine
