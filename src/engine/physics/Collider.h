#pragma once

#include <glm/glm.hpp>

#include "engine/content/FieldList.h"
#include "engine/physics/ColliderShape.h"
#include "engine/scene/Component.h"

namespace engine {

// A solid on a node, in its node's physics layer: static level geometry (ground, walls, props), the
// trigger volumes shot rays test against, and the shape of a Rigidbody on the same node. It follows
// its node's world pose (ColliderSync) and is part of the engine's physics world while it is active
// and enabled. `center` is in the node's local space, so the node's scale moves it too.
class Collider : public Component {
public:
    glm::vec3 center{0.0f};
    // Triggers are hit by rays but never block a body.
    bool isTrigger = false;

    // The solid in the collider's frame for a node of this (lossy) world scale.
    virtual ColliderShape ShapeFor(const glm::vec3& scale) const = 0;

protected:
    Collider() = default;
    Collider(const Collider&) = default;

    template <class T>
    static void DeclareCommonFields(FieldList<T>& fields) {
        fields.Add("center", &T::center);
        fields.Add("isTrigger", &T::isTrigger);
    }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
