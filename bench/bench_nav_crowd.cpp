// The navigation of a fight: the first level's mesh (built from its shipped colliders) and thirty
// agents walking at the player and back again through the crowd, with avoidance. Times one crowd
// update of a frame, and the mesh build a level load pays once. docs/performance.md has the
// command and the figures.
#include <benchmark/benchmark.h>

#include "support/AllocationCount.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/ZombieContent.h"

namespace {

using namespace engine;

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr const char* kLevel = "scenes/levels/Level01.json";
constexpr int kAgents = 30;
// The player's first end point, and the far end of the level the crowd walks back to.
const glm::vec3 kPlayer{0.0f, 0.0f, 0.0f};
const glm::vec3 kFarEnd{28.0f, 0.0f, 0.0f};
constexpr int kFramesPerLeg = 600;

[[noreturn]] void Fail(const std::string& problem) {
    std::fprintf(stderr, "bench_nav_crowd: %s\n", problem.c_str());
    std::exit(1);
}

// The level's "Environment" root as the shipped file has it, with its NavMeshSurface.
std::unique_ptr<Node> LoadEnvironment() {
    std::unique_ptr<Node> environment = zm::bench::ZombieContent::Get().LevelRoot(kLevel, "Environment");
    if (environment->GetComponent<NavMeshSurface>() == nullptr) {
        Fail(std::string(kLevel) + " has no NavMeshSurface on its Environment root");
    }
    return environment;
}

void WalkAll(const std::vector<NavMeshAgent*>& agents, const glm::vec3& target) {
    for (std::size_t i = 0; i < agents.size(); ++i) {
        if (!agents[i]->SetDestination(target)) {
            Fail("an agent found no mesh near its destination");
        }
    }
}

void BM_CrowdUpdateThirtyAgents(benchmark::State& state) {
    Engine engine;
    Scene& scene = engine.Scenes().CreateScene("Level01", 1);
    scene.AddRoot(LoadEnvironment());
    if (engine.Navigation().PolygonCount() == 0) {
        Fail("the level's navigation mesh is empty: " +
             engine.Navigation().LastBuild().value_or(NavMeshBuildReport{}).problem);
    }
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < kAgents; ++i) {
        auto node = std::make_unique<Node>("Zombie");
        node->SetLocalPosition(
            {20.0f + static_cast<float>(i / 5) * 1.2f, 0.0f, -2.0f + static_cast<float>(i % 5)});
        auto& agent = node->AddComponent<NavMeshAgent>();
        agent.speed = 1.5f;
        agents.push_back(&agent);
        scene.AddRoot(std::move(node));
    }
    if (engine.Navigation().AgentCount() != kAgents || !agents.back()->IsOnNavMesh()) {
        Fail("the agents did not all join the crowd");
    }
    WalkAll(agents, kPlayer);
    NavigationWorld& world = engine.Navigation();
    for (int i = 0; i < 60; ++i) {
        world.Update(kFrameTime);
    }
    const std::size_t before = zm::test::AllocationCount();
    int frame = 0;
    bool towardPlayer = true;
    for (auto _ : state) {
        world.Update(kFrameTime);
        if (++frame % kFramesPerLeg == 0) {
            towardPlayer = !towardPlayer;
            WalkAll(agents, towardPlayer ? kPlayer : kFarEnd);
        }
    }
    const auto updates = static_cast<double>(state.iterations());
    state.counters["agents"] = kAgents;
    state.counters["allocations_per_update"] =
        static_cast<double>(zm::test::AllocationCount() - before) / updates;
}
BENCHMARK(BM_CrowdUpdateThirtyAgents)->Unit(benchmark::kMicrosecond);

void BM_BuildLevelMesh(benchmark::State& state) {
    const std::unique_ptr<Node> environment = LoadEnvironment();
    const NavMeshSurface& surface = *environment->GetComponent<NavMeshSurface>();
    NavGeometry geometry;
    surface.CollectGeometry(geometry);
    int polygons = 0;
    for (auto _ : state) {
        const NavMeshBuildResult built = NavMeshBuilder::Build(geometry, surface.Settings());
        if (built.mesh == nullptr) {
            Fail("the level's mesh did not build: " + built.problem);
        }
        polygons = built.mesh->PolygonCount();
    }
    state.counters["polygons"] = polygons;
    state.counters["triangles"] = geometry.TriangleCount();
}
BENCHMARK(BM_BuildLevelMesh)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
