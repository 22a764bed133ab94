#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere about `center`; a node scaled unevenly sizes it by its largest axis, so it stays round.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    ColliderShape ShapeFor(const glm::vec3& scale) const override;

    static void DeclareFields(FieldList<SphereCollider>& fields) {
        DeclareCommonFields(fields);
        fields.Add("radius", &SphereCollider::radius);
    }
};

}  // namespace engine
