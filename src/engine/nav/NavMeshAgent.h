#pragma once

#include <limits>

#include <glm/glm.hpp>

#include "engine/content/FieldList.h"
#include "engine/nav/NavAgentState.h"
#include "engine/scene/Component.h"
#include "engine/scene/TemplateCopy.h"

namespace engine {

class NavigationWorld;

// Walks its node over the level's navigation mesh with the crowd: other agents are avoided, the
// node's position and facing follow in game time (nothing moves while the time scale is 0).
// An agent whose goal comes within kArrivalTolerance stands exactly on it, so a horizontal
// distance of exactly zero marks the arrival. A destination off the mesh or cut off from the agent
// leads to the nearest reachable point and sets DestinationUnreachable.
class NavMeshAgent : public Component {
public:
    static constexpr float kArrivalTolerance = 0.01f;

    float radius = 0.4f;
    float height = 1.8f;
    float speed = 3.5f;  // metres per second
    float acceleration = 8.0f;
    float angularSpeed = 360.0f;  // degrees per second the facing turns toward the walk
    // Above 0 the agent halts where its remaining path gets this short, without stepping onto the
    // goal; at 0 it arrives exactly.
    float stoppingDistance = 0.0f;

    NavMeshAgent() = default;
    NavMeshAgent(const NavMeshAgent& original, TemplateCopy);

    static void DeclareFields(FieldList<NavMeshAgent>& fields);
    void Validate(const JsonReader& source) const;

    // False when the agent is not on the mesh or no mesh is near the point.
    bool SetDestination(const glm::vec3& target);
    // Where the agent heads: the point asked for, or the nearest reachable one.
    const glm::vec3& Destination() const { return _state.goal; }
    bool DestinationUnreachable() const { return _state.unreachable; }
    // Stop halts at once and keeps the destination; Resume walks on toward it.
    void Stop();
    void Resume();
    bool IsStopped() const { return _state.stopped; }
    bool IsOnNavMesh() const { return _state.crowdIndex >= 0; }
    bool HasPath() const;
    bool PathPending() const;
    // Along the path, heights ignored; infinity while the path is still being planned.
    float RemainingDistance() const;
    // Places the agent on the mesh at once, dropping its destination. False when no mesh is near.
    bool Warp(const glm::vec3& position);
    glm::vec3 Velocity() const;

    static constexpr float kUnknownDistance = std::numeric_limits<float>::infinity();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationWorld;

    NavigationWorld* _world = nullptr;
    NavAgentState _state;
};

}  // namespace engine
