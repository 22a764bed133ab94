#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace engine {

using bullet::ToBullet;
using bullet::ToGlm;

namespace {

constexpr float kGravity = 9.81f;
// Bodies of no mass would be static to the library.
constexpr float kSmallestMass = 1e-4f;
// The tree's bounds test is strict at the segment's end; a hit exactly at the maximum distance
// must still reach the exact test, which applies the limit itself.
constexpr float kSegmentSlack = 0.01f;

// Hands every collider whose bounds the ray crosses to a visitor, which tests the exact solid.
template <class Visit>
class BoundsVisitor final : public btBroadphaseRayCallback {
public:
    BoundsVisitor(const glm::vec3& direction, float length, Visit& visit) : _visit(visit) {
        for (int axis = 0; axis < 3; ++axis) {
            m_rayDirectionInverse[axis] =
                direction[axis] == 0.0f ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0.0 ? 1u : 0u;
        }
        m_lambda_max = length;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        _visit(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }

private:
    Visit& _visit;
};

// What a body was built with: a change made by code shows at the next sync or step.
struct BodySettings {
    float mass = 0.0f;
    float drag = 0.0f;
    float angularDrag = 0.0f;
    bool kinematic = false;
    bool gravity = false;

    static BodySettings Of(const Rigidbody& body) {
        return {body.mass, body.drag, body.angularDrag, body.isKinematic, body.useGravity};
    }
    friend bool operator==(const BodySettings&, const BodySettings&) = default;
};

}  // namespace

struct PhysicsWorld::Entry {
    Collider* collider = nullptr;
    // The body this collider gives its shape to, if any.
    Rigidbody* body = nullptr;
    BodySettings built;
    std::uint32_t sequence = 0;
    ColliderShape shape;
    // The collider's fields and the node's scale the shape was made from.
    glm::vec3 center{0.0f};
    glm::vec3 scale{1.0f};
    bool trigger = false;
    // The collider's frame in the world: the node's rotation, at its centre.
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The centre from the node's origin along the node's axes, scaled.
    glm::vec3 offset{0.0f};
    // The node's matrix when the collider was last placed: a different one means the node moved.
    glm::mat4 synced{0.0f};
    std::unique_ptr<btCollisionShape> bulletShape;
    std::unique_ptr<btCollisionObject> object;

    // Reads the node's pose and the collider's fields; says whether the library's object must be
    // made again (a new solid, or a trigger that became solid or the other way).
    bool Measure() {
        const Node& node = collider->GetNode();
        synced = node.LocalToWorld();
        scale = node.LossyScale();
        center = collider->center;
        rotation = node.Rotation();
        offset = center * scale;
        position = node.Position() + rotation * offset;
        const ColliderShape measured = collider->ShapeFor(scale);
        const bool remake = !(measured == shape) || trigger != collider->isTrigger;
        shape = measured;
        trigger = collider->isTrigger;
        return remake;
    }

    bool Moved() const {
        return collider->GetNode().LocalToWorld() != synced || collider->center != center ||
               collider->isTrigger != trigger || !(collider->ShapeFor(scale) == shape);
    }

    btTransform Frame() const { return btTransform(ToBullet(rotation), ToBullet(position)); }
};

PhysicsWorld::PhysicsWorld(Engine& engine) {
    _configuration = std::make_unique<btDefaultCollisionConfiguration>();
    _dispatcher = std::make_unique<btCollisionDispatcher>(_configuration.get());
    auto broadphase = std::make_unique<btDbvtBroadphase>();
    // Moving a collider only moves its bounds in the tree; overlapping pairs are looked for in a
    // step, and only worlds with awake bodies step.
    broadphase->m_deferedcollide = true;
    _broadphase = std::move(broadphase);
    _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    _world = std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _configuration.get());
    _world->setGravity(btVector3(0.0f, -kGravity, 0.0f));
    // Static colliders are placed by SyncColliders; a step updates the bounds of awake bodies only.
    _world->setForceUpdateAllAabbs(false);

    Time& time = engine.GetTime();
    engine.AddPhaseHook(FramePhase::PhysicsStep, [this, &time] { Step(static_cast<float>(time.FixedDeltaTime())); });
    engine.AddPhaseHook(FramePhase::ColliderSync, [this] { SyncColliders(); });
    _dumpSection = engine.DumpSections().Register("physics", [this] { return DumpJson(); });
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& entry : _entries) {
        Unbuild(*entry);
    }
}

glm::vec3 PhysicsWorld::Gravity() const {
    return ToGlm(_world->getGravity());
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    _world->setGravity(ToBullet(gravity));
}

std::size_t PhysicsWorld::BodyCount() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const auto& entry) { return entry->body != nullptr; }));
}

PhysicsWorld::Entry* PhysicsWorld::FindEntry(const Collider& collider) const {
    for (const auto& entry : _entries) {
        if (entry->collider == &collider) {
            return entry.get();
        }
    }
    return nullptr;
}

PhysicsWorld::Entry* PhysicsWorld::EntryOfBody(const Rigidbody& body) const {
    for (const auto& entry : _entries) {
        if (entry->body == &body) {
            return entry.get();
        }
    }
    return nullptr;
}

void PhysicsWorld::AddCollider(Collider& collider) {
    if (FindEntry(collider) != nullptr) {
        return;
    }
    auto entry = std::make_unique<Entry>();
    entry->collider = &collider;
    entry->sequence = _nextSequence++;
    Rigidbody* body = collider.GetNode().GetComponent<Rigidbody>();
    if (body != nullptr && (!body->IsActiveAndEnabled() || EntryOfBody(*body) != nullptr)) {
        body = nullptr;
    }
    Build(*entry, body);
    _entries.push_back(std::move(entry));
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    auto found = std::find_if(_entries.begin(), _entries.end(),
                              [&collider](const auto& entry) { return entry->collider == &collider; });
    if (found == _entries.end()) {
        return;
    }
    Rigidbody* body = (*found)->body;
    Unbuild(**found);
    _entries.erase(found);
    // Another collider of the node takes the body over.
    if (body != nullptr) {
        AttachBody(*body);
    }
}

void PhysicsWorld::AttachBody(Rigidbody& body) {
    if (EntryOfBody(body) != nullptr) {
        return;
    }
    for (auto& entry : _entries) {
        if (&entry->collider->GetNode() == &body.GetNode() && entry->body == nullptr) {
            Build(*entry, &body);
            return;
        }
    }
}

void PhysicsWorld::DetachBody(Rigidbody& body) {
    if (Entry* entry = EntryOfBody(body)) {
        Build(*entry, nullptr);
    }
}

void PhysicsWorld::Build(Entry& entry, Rigidbody* body) {
    Unbuild(entry);
    entry.Measure();
    entry.body = body;
    entry.bulletShape = entry.shape.MakeBulletShape();
    int flags = entry.collider->isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (body == nullptr) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(entry.bulletShape.get());
        object->setWorldTransform(entry.Frame());
        object->setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
        // A step leaves sleeping objects' bounds alone: SyncColliders keeps them.
        object->setActivationState(ISLAND_SLEEPING);
        object->setUserPointer(&entry);
        _world->addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter);
        entry.object = std::move(object);
        return;
    }
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, entry.bulletShape.get());
    info.m_startWorldTransform = entry.Frame();
    auto rigid = std::make_unique<btRigidBody>(info);
    rigid->setUserPointer(&entry);
    int group = btBroadphaseProxy::DefaultFilter;
    int mask = btBroadphaseProxy::AllFilter;
    if (body->isKinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        group = btBroadphaseProxy::KinematicFilter;
        mask = btBroadphaseProxy::DefaultFilter;
    }
    rigid->setCollisionFlags(flags);
    _world->addRigidBody(rigid.get(), group, mask);
    body->_body = rigid.get();
    entry.object = std::move(rigid);
    // Mass, damping and gravity go on once the body is in the world, which sets gravity on add.
    ApplyBodySettings(entry);
    if (body->isKinematic) {
        entry.object->setActivationState(DISABLE_DEACTIVATION);
    }
}

void PhysicsWorld::Unbuild(Entry& entry) {
    if (entry.object) {
        _world->removeCollisionObject(entry.object.get());
        entry.object.reset();
    }
    entry.bulletShape.reset();
    if (entry.body != nullptr) {
        entry.body->_body = nullptr;
        entry.body = nullptr;
    }
}

void PhysicsWorld::Place(Entry& entry) {
    if (entry.Measure()) {
        // A new size needs a new solid (and, for a body, new inertia).
        Build(entry, entry.body);
        return;
    }
    const btTransform frame = entry.Frame();
    entry.object->setWorldTransform(frame);
    if (entry.body != nullptr) {
        // Moved by code: the body continues from where it was put.
        entry.object->setInterpolationWorldTransform(frame);
        entry.object->activate();
    }
    _world->updateSingleAabb(entry.object.get());
}

void PhysicsWorld::SyncColliders() {
    for (auto& entry : _entries) {
        if (entry->Moved()) {
            Place(*entry);
        }
    }
    RefreshBodies();
}

void PhysicsWorld::RefreshBodies() {
    for (auto& entry : _entries) {
        if (entry->body == nullptr || BodySettings::Of(*entry->body) == entry->built) {
            continue;
        }
        if (entry->body->isKinematic != entry->built.kinematic) {
            Build(*entry, entry->body);
            continue;
        }
        ApplyBodySettings(*entry);
    }
}

void PhysicsWorld::ApplyBodySettings(Entry& entry) {
    const Rigidbody& body = *entry.body;
    auto& rigid = static_cast<btRigidBody&>(*entry.object);
    entry.built = BodySettings::Of(body);
    if (!body.isKinematic) {
        const float mass = std::max(body.mass, kSmallestMass);
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        entry.bulletShape->calculateLocalInertia(mass, inertia);
        rigid.setMassProps(mass, inertia);
        rigid.updateInertiaTensor();
    }
    rigid.setDamping(std::clamp(body.drag, 0.0f, 1.0f), std::clamp(body.angularDrag, 0.0f, 1.0f));
    if (body.useGravity) {
        rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(_world->getGravity());
    } else {
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(btVector3(0.0f, 0.0f, 0.0f));
    }
    rigid.activate();
}

bool PhysicsWorld::AnyBodyAwake() const {
    return std::any_of(_entries.begin(), _entries.end(), [](const auto& entry) {
        return entry->body != nullptr && !entry->body->isKinematic && entry->object->isActive();
    });
}

void PhysicsWorld::Step(float deltaTime) {
    RefreshBodies();
    _steppedLastTime = deltaTime > 0.0f && AnyBodyAwake();
    if (!_steppedLastTime) {
        return;
    }
    // No sub-steps: the engine already steps at the fixed rate, one call per step.
    _world->stepSimulation(deltaTime, 0, deltaTime);
    WriteBackBodies();
}

void PhysicsWorld::WriteBackBodies() {
    for (auto& entry : _entries) {
        if (entry->body == nullptr || entry->body->isKinematic || !entry->object->isActive()) {
            continue;
        }
        const btTransform& frame = entry->object->getWorldTransform();
        entry->rotation = ToGlm(frame.getRotation());
        entry->position = ToGlm(frame.getOrigin());
        Node& node = entry->collider->GetNode();
        node.SetPose(entry->position - entry->rotation * entry->offset, entry->rotation);
        entry->synced = node.LocalToWorld();
    }
}

template <class Visit>
void PhysicsWorld::CastRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask mask,
                           Visit&& visit) const {
    const float length = glm::length(direction);
    if (_entries.empty() || !(length > 0.0f) || !(maxDistance >= 0.0f)) {
        return;
    }
    const glm::vec3 unit = direction / length;
    // The tree needs a segment: an unlimited ray ends beyond the farthest corner of the world.
    btVector3 low;
    btVector3 high;
    _broadphase->getBroadphaseAabb(low, high);
    const glm::vec3 far = glm::max(glm::abs(ToGlm(low) - origin), glm::abs(ToGlm(high) - origin));
    const float reach = std::min(maxDistance, glm::length(far) + 1.0f) + kSegmentSlack;
    auto test = [&](const btCollisionObject& object) {
        const Entry& entry = *static_cast<const Entry*>(object.getUserPointer());
        if (!mask.Contains(entry.collider->GetNode().Layer())) {
            return;
        }
        const glm::quat toLocal = glm::conjugate(entry.rotation);
        float distance = 0.0f;
        glm::vec3 normal(0.0f);
        if (entry.shape.Intersect(toLocal * (origin - entry.position), toLocal * unit, maxDistance, distance, normal)) {
            visit(entry, origin + unit * distance, entry.rotation * normal, distance);
        }
    };
    BoundsVisitor<decltype(test)> bounds(unit, reach, test);
    _broadphase->rayTest(ToBullet(origin), ToBullet(origin + unit * reach), bounds);
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                           LayerMask mask) const {
    const Entry* nearest = nullptr;
    CastRay(origin, direction, maxDistance, mask,
            [&](const Entry& entry, const glm::vec3& point, const glm::vec3& normal, float distance) {
                if (nearest != nullptr && (distance > hit.distance ||
                                           (distance == hit.distance && entry.sequence > nearest->sequence))) {
                    return;
                }
                nearest = &entry;
                hit.point = point;
                hit.normal = normal;
                hit.distance = distance;
            });
    if (nearest == nullptr) {
        return false;
    }
    hit.collider = nearest->collider;
    hit.node = &nearest->collider->GetNode();
    return true;
}

std::size_t PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                     std::vector<RaycastHit>& hits, float maxDistance, LayerMask mask) const {
    hits.clear();
    CastRay(origin, direction, maxDistance, mask,
            [&](const Entry& entry, const glm::vec3& point, const glm::vec3& normal, float distance) {
                hits.push_back({point, normal, distance, &entry.collider->GetNode(), entry.collider});
            });
    // The tree's visiting order is its own; equal distances go by when the colliders joined.
    std::sort(hits.begin(), hits.end(), [this](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) {
            return a.distance < b.distance;
        }
        return FindEntry(*a.collider)->sequence < FindEntry(*b.collider)->sequence;
    });
    return hits.size();
}

nlohmann::ordered_json PhysicsWorld::DumpJson() const {
    nlohmann::ordered_json section;
    section["colliders"] = ColliderCount();
    section["bodies"] = BodyCount();
    return section;
}

}  // namespace engine
