/*
 * Joins the engine's physics world on enable and leaves it on disable; without an engine both do
 * nothing.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"

namespace engine {

void Collider::OnEnable() {
    if (Engine* engine = GetEngine()) {
        engine->Physics().AddCollider(*this);
    }
}

void Collider::OnDisable() {
    if (Engine* engine = GetEngine()) {
        engine->Physics().RemoveCollider(*this);
    }
}

}  // namespace engine
