#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"

namespace engine {

void Collider::OnEnable() {
    GetEngine()->Physics().AddCollider(*this);
}

void Collider::OnDisable() {
    GetEngine()->Physics().RemoveCollider(*this);
}

}  // namespace engine
