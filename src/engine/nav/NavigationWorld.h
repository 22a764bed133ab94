#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

class dtCrowd;
class dtNavMesh;
class dtNavMeshQuery;
struct dtCrowdAgentParams;

namespace engine {

class NavMesh;
class NavMeshAgent;
class NavMeshObstacle;

// How the navigation mesh of the scene loaded last came about.
struct NavMeshBuildReport {
    std::string scene;
    int polygons = 0;
    double milliseconds = 0.0;  // real time, for the load's report only
    std::string problem;        // empty when the mesh was built
};

// The level's navigation mesh and the crowd walking it. The engine owns one; the scene's
// `NavMeshSurface` gives it the mesh, and enabled agents join the crowd as soon as there is one.
// Agents step in the Navigation phase of the frame with the frame's game time.
class NavigationWorld {
public:
    // The crowd is sized once for this many agents, so a frame never allocates; agents beyond it
    // stay off the mesh.
    static constexpr int kMaxAgents = 128;
    // How far from its node an agent joining the crowd looks for the mesh (the crowd's placement
    // box for its largest agent): an agent placed farther off stays off the mesh.
    static glm::vec3 PlacementHalfExtents();

    NavigationWorld();
    ~NavigationWorld();
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;

    // Replaces the mesh (a newer level's wins); `owner` says whose it is for ClearMesh.
    void SetMesh(std::unique_ptr<NavMesh> mesh, const void* owner);
    // Drops the mesh if `owner` gave it; the agents leave the crowd and wait for the next one.
    void ClearMesh(const void* owner);
    bool HasMesh() const { return _mesh != nullptr; }
    int PolygonCount() const;
    void SetBuildReport(NavMeshBuildReport report) { _lastBuild = std::move(report); }
    const std::optional<NavMeshBuildReport>& LastBuild() const { return _lastBuild; }

    std::size_t AgentCount() const { return _agents.size(); }
    // The surface that gave the mesh builds it again (obstacles came or went) before the next step.
    void SetRebuild(const void* owner, std::function<void()> rebuild);
    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);
    const std::vector<NavMeshObstacle*>& Obstacles() const { return _obstacles; }
    // Whether an agent could stand at the point: the mesh lies under it, within `tolerance` across
    // and an agent's height up or down.
    bool IsOnMesh(const glm::vec3& point, float tolerance = 0.05f) const;
    void Update(float deltaTime);
    // The dump's `nav` section.
    nlohmann::ordered_json DumpJson() const;

    // How this world sizes and tunes its crowd over a mesh, and what it asks of the crowd for a
    // walking agent: also used to drive the library directly with the same settings (the fight
    // frame's benchmark compares the two).
    static void InitCrowd(dtCrowd& crowd, dtNavMesh& mesh);
    static void WalkingParameters(const NavMeshAgent& agent, dtCrowdAgentParams& params);

    // Called by NavMeshAgent.
    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    bool SetDestination(NavMeshAgent& agent, const glm::vec3& target);
    void Stop(NavMeshAgent& agent);
    void Resume(NavMeshAgent& agent);
    bool Warp(NavMeshAgent& agent, const glm::vec3& position);
    bool PathPending(const NavMeshAgent& agent) const;
    float RemainingDistance(const NavMeshAgent& agent) const;
    glm::vec3 Velocity(const NavMeshAgent& agent) const;

private:
    struct CrowdDeleter {
        void operator()(dtCrowd* crowd) const;
        void operator()(dtNavMeshQuery* query) const;
    };

    void JoinCrowd(NavMeshAgent& agent, const glm::vec3& position);
    void LeaveCrowd(NavMeshAgent& agent);
    void RequestGoal(NavMeshAgent& agent);
    void Hold(NavMeshAgent& agent);
    void SyncParameters(NavMeshAgent& agent);
    void SyncWithNode(NavMeshAgent& agent);
    void BeforeStep(NavMeshAgent& agent, float deltaTime);
    void AfterStep(NavMeshAgent& agent, float deltaTime);
    void TakePlannedGoal(NavMeshAgent& agent);
    bool ReachedGoal(NavMeshAgent& agent) const;
    void Arrive(NavMeshAgent& agent);
    void WriteNode(NavMeshAgent& agent, float deltaTime);
    float DistanceToGoal(const NavMeshAgent& agent) const;
    float PathDistance(const NavMeshAgent& agent) const;

    std::unique_ptr<NavMesh> _mesh;
    const void* _meshOwner = nullptr;
    std::unique_ptr<dtNavMeshQuery, CrowdDeleter> _query;
    std::unique_ptr<dtCrowd, CrowdDeleter> _crowd;
    std::optional<NavMeshBuildReport> _lastBuild;
    std::vector<NavMeshObstacle*> _obstacles;
    std::function<void()> _rebuild;
    const void* _rebuildOwner = nullptr;
    bool _rebuildPending = false;
    // Enabled agents in the order they were enabled: the order they step in.
    std::vector<NavMeshAgent*> _agents;
};

}  // namespace engine
