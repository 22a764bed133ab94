/*
 * Forwards a component's pushes and velocity changes to the Bullet body that the physics world
 * lends it. Enabling and disabling only tell the world, which owns `_body`; this code never
 * creates or frees it. Each call that uses the body checks it for null first, so without one
 * changes are dropped rather than kept for later, and queries return zero or false.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"

namespace engine {

using bullet::ToBullet;
using bullet::ToGlm;

// `_body` is left out on purpose and stays null, so two components never point at one simulated
// body.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass(other.mass),
      isKinematic(other.isKinematic),
      useGravity(other.useGravity),
      drag(other.drag),
      angularDrag(other.angularDrag) {}

void Rigidbody::OnEnable() {
    if (Engine* engine = GetEngine()) {
        engine->Physics().AttachBody(*this);
    }
}

void Rigidbody::OnDisable() {
    if (Engine* engine = GetEngine()) {
        engine->Physics().DetachBody(*this);
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (_body == nullptr) {
        return;
    }
    // Bullet does not wake a sleeping body when a force is applied, so without this the push would
    // have no effect.
    _body->activate();
    if (mode == ForceMode::Impulse) {
        // An impulse changes the velocity at once, by impulse over mass: 10 on a mass of 2 adds 5.
        // A force instead accumulates until the simulation steps.
        _body->applyCentralImpulse(ToBullet(force));
    } else {
        _body->applyCentralForce(ToBullet(force));
    }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (_body == nullptr) {
        return;
    }
    _body->activate();
    if (mode == ForceMode::Impulse) {
        _body->applyTorqueImpulse(ToBullet(torque));
    } else {
        _body->applyTorque(ToBullet(torque));
    }
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode) {
    if (_body == nullptr) {
        return;
    }
    _body->activate();
    // The library takes the point relative to the centre of mass.
    const btVector3 arm = ToBullet(position) - _body->getCenterOfMassPosition();
    if (mode == ForceMode::Impulse) {
        _body->applyImpulse(ToBullet(force), arm);
    } else {
        _body->applyForce(ToBullet(force), arm);
    }
}

glm::vec3 Rigidbody::Velocity() const {
    return _body != nullptr ? ToGlm(_body->getLinearVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (_body != nullptr) {
        _body->activate();
        _body->setLinearVelocity(ToBullet(velocity));
    }
}

glm::vec3 Rigidbody::AngularVelocity() const {
    return _body != nullptr ? ToGlm(_body->getAngularVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
    if (_body != nullptr) {
        _body->activate();
        _body->setAngularVelocity(ToBullet(velocity));
    }
}

bool Rigidbody::IsSleeping() const {
    return _body != nullptr && _body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    if (_body != nullptr) {
        _body->activate();
    }
}

}  // namespace engine
