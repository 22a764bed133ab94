// The physics world with thirty of the shipped zombies in their skins: every hit zone moved each
// frame as an animated bone would be, then the colliders synced and the fixed step run, in a world
// where nothing simulates (ray casts only: the step does no pair search) and in one where a body
// is awake (every step looks for overlapping pairs). Also the shot's ray across the crowd.
// docs/performance.md has the command and the figures.
#include <benchmark/benchmark.h>

#include "support/AllocationCount.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/math/Quaternions.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "support/ZombieLevel.h"

namespace {

using namespace engine;

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr std::size_t kZombies = 30;

// Thirty zombies in rows in front of a camera at the origin looking along +x, woken into their
// skins, their hit zones collected so that the benchmark can swing them.
struct Crowd {
    explicit Crowd(bool awakeBody) : level("bench_physics") {
        std::vector<Node*> zombies;
        for (std::size_t i = 0; i < kZombies; ++i) {
            const glm::vec3 position{8.0f + static_cast<float>(i / 10) * 2.0f, 0.0f,
                                     static_cast<float>(i % 10) * 1.5f - 7.0f};
            zombies.push_back(&level.AddZombie(i, position));
        }
        if (awakeBody) {
            Node& crate = level.Level().CreateNode("Crate");
            crate.SetLocalPosition({0, 50, 0});
            crate.AddComponent<BoxCollider>();
            body = &crate.AddComponent<Rigidbody>();
            body->useGravity = false;
        }
        // The first frame releases the built-in models the skins replaced; their zones are gone then.
        for (int i = 0; i < 10; ++i) {
            level.GetEngine().RunFrame(kFrameTime);
        }
        level.Check();
        for (const Node* zombie : zombies) {
            std::vector<Collider*> found;
            zombie->GetComponentsInChildren(found);
            for (Collider* collider : found) {
                zones.push_back(&collider->GetNode());
            }
        }
    }

    // A swing of every zone about its own pivot, different each frame; the world matrices are
    // brought up to date here so that only the physics world's work is timed.
    void Pose(int frame) {
        const float degrees = 20.0f * std::sin(static_cast<float>(frame) * 0.1f);
        for (Node* zone : zones) {
            zone->SetLocalRotation(Quaternions::Euler(degrees, 0, 0));
            benchmark::DoNotOptimize(zone->LocalToWorld());
        }
        if (body != nullptr) {
            body->SetVelocity({0, 0, 0.5f});
        }
    }

    zm::bench::ZombieLevel level;
    std::vector<Node*> zones;
    Rigidbody* body = nullptr;
};

void BM_ColliderSyncAndStep(benchmark::State& state) {
    const bool awakeBody = state.range(0) != 0;
    Crowd crowd(awakeBody);
    PhysicsWorld& world = crowd.level.GetEngine().Physics();
    int frame = 0;
    std::size_t steps = 0;
    const std::size_t before = zm::test::AllocationCount();
    for (auto _ : state) {
        state.PauseTiming();
        crowd.Pose(++frame);
        state.ResumeTiming();
        world.SyncColliders();
        world.Step(crowd.level.GetEngine().GetTime().FixedDeltaTime());
        steps += world.SteppedLastTime() ? 1 : 0;
    }
    const auto frames = static_cast<double>(state.iterations());
    if (awakeBody != (static_cast<double>(steps) == static_cast<double>(state.iterations()))) {
        std::fprintf(stderr, "bench_physics: the world stepped %zu times in %.0f frames\n", steps, frames);
        std::exit(1);
    }
    state.counters["colliders"] = static_cast<double>(world.ColliderCount());
    state.counters["zones"] = static_cast<double>(crowd.zones.size());
    state.counters["allocations_per_frame"] =
        static_cast<double>(zm::test::AllocationCount() - before) / frames;
}
BENCHMARK(BM_ColliderSyncAndStep)->ArgName("awake_body")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ShotRayAcrossTheCrowd(benchmark::State& state) {
    Crowd crowd(false);
    PhysicsWorld& world = crowd.level.GetEngine().Physics();
    std::vector<RaycastHit> hits;
    hits.reserve(64);
    std::size_t hitCount = 0;
    int ray = 0;
    const std::size_t before = zm::test::AllocationCount();
    for (auto _ : state) {
        // A fan of rays at chest height across the rows.
        const float across = static_cast<float>(ray++ % 21 - 10) * 0.05f;
        hitCount += world.RaycastAll({0, 1.2f, 0}, {1, 0, across}, hits);
    }
    if (hitCount == 0) {
        std::fprintf(stderr, "bench_physics: no ray hit a zombie\n");
        std::exit(1);
    }
    const auto rays = static_cast<double>(state.iterations());
    state.counters["hits_per_ray"] = static_cast<double>(hitCount) / rays;
    state.counters["allocations_per_ray"] = static_cast<double>(zm::test::AllocationCount() - before) / rays;
}
BENCHMARK(BM_ShotRayAcrossTheCrowd)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
