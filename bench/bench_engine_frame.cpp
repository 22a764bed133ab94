// One headless engine frame of a level scene full of zombies: the shipped zombie templates woken
// into their skins (the model's renderers and animator, the hit zones, the controller and agent),
// 30 and 240 of them standing still, no renderer. What is left of a frame then is the engine's
// own walk over the scene, the animators playing the idle clips and the hit zones following the
// bones. docs/performance.md has the command and the figures.
#include <benchmark/benchmark.h>

#include "support/AllocationCount.h"

#include <cstddef>

#include "engine/anim/AnimationSystem.h"
#include "support/ZombieLevel.h"

namespace {

using namespace engine;

constexpr float kFrameTime = 1.0f / 60.0f;

void BM_HeadlessFrameWithZombies(benchmark::State& state) {
    const auto zombies = static_cast<std::size_t>(state.range(0));
    zm::bench::ZombieLevel level("bench_engine_frame");
    Engine& engine = level.GetEngine();
    for (std::size_t i = 0; i < zombies; ++i) {
        level.AddZombie(i, {static_cast<float>(i / 10) * 2.0f, 0.0f, static_cast<float>(i % 10) * 1.5f});
    }
    // The first frames release the built-in models the skins replaced, start every component and
    // grow the engine's lists.
    for (int i = 0; i < 10; ++i) {
        engine.RunFrame(kFrameTime);
    }
    const zm::bench::ZombieLevel::Census census = level.Check();
    const std::size_t before = zm::test::AllocationCount();
    for (auto _ : state) {
        engine.RunFrame(kFrameTime);
    }
    const std::size_t allocations = zm::test::AllocationCount() - before;
    const auto frames = static_cast<double>(state.iterations());
    state.counters["zombies"] = static_cast<double>(census.zombies);
    state.counters["zones"] = static_cast<double>(census.zones);
    state.counters["renderers"] = static_cast<double>(census.renderers);
    state.counters["animators"] = static_cast<double>(engine.Animation().AnimatorCount());
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["per_zombie"] = benchmark::Counter(
        frames * static_cast<double>(zombies), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HeadlessFrameWithZombies)->Arg(30)->Arg(240)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
