#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/content/LayerMask.h"
#include "engine/events/Subscription.h"
#include "engine/physics/RaycastHit.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btConstraintSolver;
class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class Engine;
class Rigidbody;

// The engine's one physics world, over the dynamics library: every active collider, static or
// part of a body, is in it. Colliders follow their nodes in the ColliderSync phase (only those
// whose node moved); bodies are simulated in the PhysicsStep phase at the fixed step and move their
// nodes. A world where no body is awake does not step at all: ray casts need the colliders' bounds
// in the broadphase tree, never the search for overlapping pairs, which is the costly part.
class PhysicsWorld {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The nearest collider in `mask` along the ray within `maxDistance`. `direction` need not be
    // unit length. A collider the origin is inside is not hit: a ray leaves it unseen.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                 float maxDistance = kUnlimited, LayerMask mask = kAllLayers) const;
    // Every collider in `mask` along the ray, nearest first (equal distances in the order the
    // colliders joined the world). `hits` is cleared first; returns how many there are.
    std::size_t RaycastAll(const glm::vec3& origin, const glm::vec3& direction, std::vector<RaycastHit>& hits,
                           float maxDistance = kUnlimited, LayerMask mask = kAllLayers) const;

    // Brings every collider whose node moved, or whose fields changed, to its node's pose, and
    // gives bodies their changed fields (run in the ColliderSync phase; call it to see a move made in
    // this frame's Update in a ray cast of the same frame).
    void SyncColliders();
    // One step of the simulation (run in the PhysicsStep phase with the fixed step).
    void Step(float deltaTime);

    glm::vec3 Gravity() const;
    void SetGravity(const glm::vec3& gravity);

    std::size_t ColliderCount() const { return _entries.size(); }
    std::size_t BodyCount() const;
    // Whether the last step simulated (some body was awake), for tests and the benchmark.
    bool SteppedLastTime() const { return _steppedLastTime; }

    // Called by the components as they are enabled and disabled.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AttachBody(Rigidbody& body);
    void DetachBody(Rigidbody& body);

    nlohmann::ordered_json DumpJson() const;

private:
    struct Entry;

    Entry* FindEntry(const Collider& collider) const;
    Entry* EntryOfBody(const Rigidbody& body) const;
    // (Re)builds the library's object for an entry: static, or a body when `body` is given.
    void Build(Entry& entry, Rigidbody* body);
    void Unbuild(Entry& entry);
    void Place(Entry& entry);
    void RefreshBodies();
    void ApplyBodySettings(Entry& entry);
    void WriteBackBodies();
    bool AnyBodyAwake() const;
    template <class Visit>
    void CastRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask mask,
                 Visit&& visit) const;

    std::unique_ptr<btCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    // In the order the colliders joined, which keeps ties and the simulation's order deterministic.
    std::vector<std::unique_ptr<Entry>> _entries;
    std::uint32_t _nextSequence = 0;
    bool _steppedLastTime = false;
    Subscription _dumpSection;
};

}  // namespace engine
