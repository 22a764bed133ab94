#pragma once

#include <memory>

#include <DetourNavMesh.h>
#include <glm/vec3.hpp>

class dtCrowd;
class dtNavMeshQuery;

namespace engine {
class NavMesh;
class NavMeshAgent;
class NavMeshSurface;
}  // namespace engine

namespace zm::bench {

// The raw counterpart of the engine's crowd: a crowd of the library's own on a mesh built from the
// same surface, sized and tuned as the engine's (NavigationWorld::InitCrowd), whose agents are
// asked for what the engine's walking agents are (NavigationWorld::WalkingParameters). A mesh that
// does not build, or an agent the crowd refuses, stops the program with a message and status 1.
class RawCrowd {
public:
    explicit RawCrowd(const engine::NavMeshSurface& surface);
    ~RawCrowd();
    RawCrowd(const RawCrowd&) = delete;
    RawCrowd& operator=(const RawCrowd&) = delete;

    // An agent like `agent`, standing at `start`; returns its index.
    int Add(const engine::NavMeshAgent& agent, const glm::vec3& start);
    void Remove(int index);
    void Walk(int index, const glm::vec3& target);
    void Step(float deltaTime);
    bool IsActive(int index) const;

private:
    std::unique_ptr<engine::NavMesh> _mesh;
    dtNavMeshQuery* _query = nullptr;
    dtCrowd* _crowd = nullptr;
};

}  // namespace zm::bench
