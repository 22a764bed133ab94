/*
 * Mirrors a set of colliders as collision objects in a bare Bullet world and casts rays through
 * them. TakePoses reads the scene into a pose array, PlaceZones pushes that array into Bullet, and
 * CastAll sees the result, so a moved zone is hit at its new place only after both have run in
 * that order. Entry i of the zones, shapes, objects and poses belongs to the same collider; the
 * colliders are borrowed and must outlive this object.
 */
#include "support/RawHitZones.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/scene/Node.h"

namespace zm::bench {

namespace {

btTransform PoseOf(const engine::Collider& zone) {
    const engine::Node& node = zone.GetNode();
    const glm::quat rotation = node.Rotation();
    // The centre offset is in the node's local space, so it is scaled, then rotated, then added.
    const glm::vec3 position = node.Position() + rotation * (zone.center * node.LossyScale());
    return btTransform(engine::bullet::ToBullet(rotation), engine::bullet::ToBullet(position));
}

}  // namespace

RawHitZones::RawHitZones(std::vector<engine::Collider*> zones) : _zones(std::move(zones)) {
    // Moving bounds then does not search for overlapping pairs at once; ray casts need no pairs.
    _broadphase.m_deferedcollide = true;
    _poses.resize(_zones.size());
    for (std::size_t i = 0; i < _zones.size(); ++i) {
        const engine::Collider& zone = *_zones[i];
        _shapes.push_back(zone.ShapeFor(zone.GetNode().LossyScale()).MakeBulletShape());
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(_shapes.back().get());
        object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        _poses[i] = PoseOf(zone);
        object->setWorldTransform(_poses[i]);
        _world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter);
        _objects.push_back(std::move(object));
    }
}

RawHitZones::~RawHitZones() {
    // The world holds raw pointers and is destroyed after the objects, so they must leave it
    // first.
    for (auto& object : _objects) {
        _world.removeCollisionObject(object.get());
    }
}

std::size_t RawHitZones::TakePoses() {
    std::size_t changed = 0;
    for (std::size_t i = 0; i < _zones.size(); ++i) {
        const btTransform pose = PoseOf(*_zones[i]);
        changed += pose == _poses[i] ? 0 : 1;
        _poses[i] = pose;
    }
    return changed;
}

void RawHitZones::PlaceZones() {
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        _objects[i]->setWorldTransform(_poses[i]);
    }
    _world.updateAabbs();
}

int RawHitZones::CastAll(const glm::vec3& origin, const glm::vec3& direction) {
    btVector3 low;
    btVector3 high;
    _broadphase.getBroadphaseAabb(low, high);
    // Per axis, the larger distance to either bound: offsets of 3, 4 and 0 give length 5 and a ray
    // of 6.
    const glm::vec3 far =
        glm::max(glm::abs(engine::bullet::ToGlm(low) - origin), glm::abs(engine::bullet::ToGlm(high) - origin));
    const btVector3 from = engine::bullet::ToBullet(origin);
    const btVector3 to = engine::bullet::ToBullet(origin + glm::normalize(direction) * (glm::length(far) + 1.0f));
    btCollisionWorld::AllHitsRayResultCallback hits(from, to);
    _world.rayTest(from, to, hits);
    return hits.m_collisionObjects.size();
}

}  // namespace zm::bench
