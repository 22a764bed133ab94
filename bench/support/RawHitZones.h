#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <glm/vec3.hpp>

namespace engine {
class Collider;
}

namespace zm::bench {

// The raw counterpart of the engine's hit zones: a collision world of the library's own holding
// the same solids as the given colliders, placed where their nodes stand. A benchmark copies the
// poses out of the scene untimed, then times placing the solids and, for a shot, casting its rays.
class RawHitZones {
public:
    explicit RawHitZones(std::vector<engine::Collider*> zones);
    ~RawHitZones();
    RawHitZones(const RawHitZones&) = delete;
    RawHitZones& operator=(const RawHitZones&) = delete;

    // Copies the zones' poses out of the scene; returns how many changed since the last copy.
    std::size_t TakePoses();
    // Every solid's world transform from the copied poses, then the broadphase bounds.
    void PlaceZones();
    // Every solid the ray crosses, as far as the engine's cast reaches (beyond the farthest corner
    // of the world); returns how many.
    int CastAll(const glm::vec3& origin, const glm::vec3& direction);

    std::size_t ZoneCount() const { return _zones.size(); }

private:
    std::vector<engine::Collider*> _zones;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btCollisionWorld _world{&_dispatcher, &_broadphase, &_configuration};
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    std::vector<std::unique_ptr<btCollisionObject>> _objects;
    std::vector<btTransform> _poses;
};

}  // namespace zm::bench
