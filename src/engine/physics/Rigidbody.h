#pragma once

#include <glm/glm.hpp>

#include "engine/content/FieldList.h"
#include "engine/physics/ForceMode.h"
#include "engine/scene/Component.h"

class btRigidBody;

namespace engine {

// A simulated body made of the collider on its own node (the first one that registered); without a
// collider there it does not simulate and pushes on it do nothing. The body's centre of mass is the
// collider's centre. Simulated in game time at the fixed physics step; it falls asleep when it
// has come to rest for a while and wakes when pushed.
class Rigidbody : public Component {
public:
    // Kilograms.
    float mass = 1.0f;
    // Moved by its node only (like a collider), pushing simulated bodies but never pushed.
    bool isKinematic = false;
    bool useGravity = true;
    // The share of its velocity (and of its spin) the body loses per second, 0 to 1.
    float drag = 0.0f;
    float angularDrag = 0.05f;

    Rigidbody() = default;
    // A copy is a new body: it takes the authored fields, not the simulation's state.
    Rigidbody(const Rigidbody& other);

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // A force at a world point: it pushes the body and turns it about its centre of mass.
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& position, ForceMode mode = ForceMode::Force);

    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& velocity);
    bool IsSleeping() const;
    void WakeUp();
    // Whether the physics world simulates this body now (it has a collider and is enabled).
    bool IsSimulated() const { return _body != nullptr; }

    static void DeclareFields(FieldList<Rigidbody>& fields) {
        fields.Add("mass", &Rigidbody::mass);
        fields.Add("isKinematic", &Rigidbody::isKinematic);
        fields.Add("useGravity", &Rigidbody::useGravity);
        fields.Add("drag", &Rigidbody::drag);
        fields.Add("angularDrag", &Rigidbody::angularDrag);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    // Owned by the physics world, set while it simulates this body.
    btRigidBody* _body = nullptr;
};

}  // namespace engine
