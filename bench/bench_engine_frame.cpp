// One headless engine frame of a level scene full of zombies: the shipped zombie templates (their
// model, hit zones and controller), 30 and 240 of them standing still, no renderer. What is left
// of a frame then is the engine's own walk over the scene, which should cost little per zombie.
// docs/performance.md has the command and the figures.
#include <benchmark/benchmark.h>

#include "support/AllocationCount.h"

#include <cstddef>

#include "engine/math/Quaternions.h"
#include "engine/runtime/Engine.h"
#include "support/ZombieContent.h"

namespace {

using namespace engine;

constexpr float kFrameTime = 1.0f / 60.0f;

void BM_HeadlessFrameWithZombies(benchmark::State& state) {
    const auto zombies = static_cast<std::size_t>(state.range(0));
    const zm::bench::ZombieContent& content = zm::bench::ZombieContent::Get();
    Engine engine;
    engine.Scenes().CreateScene("Level", 1);
    for (std::size_t i = 0; i < zombies; ++i) {
        const glm::vec3 position{static_cast<float>(i / 10) * 2.0f, 0.0f, static_cast<float>(i % 10) * 1.5f};
        engine.Scenes().Instantiate(content.Zombie(i), position, Quaternions::Euler(0.0f, -90.0f, 0.0f));
    }
    // The first frames start every component and grow the engine's lists.
    for (int i = 0; i < 10; ++i) {
        engine.RunFrame(kFrameTime);
    }
    const std::size_t before = zm::test::AllocationCount();
    for (auto _ : state) {
        engine.RunFrame(kFrameTime);
    }
    const std::size_t allocations = zm::test::AllocationCount() - before;
    const auto frames = static_cast<double>(state.iterations());
    state.counters["zombies"] = static_cast<double>(zombies);
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["per_zombie"] = benchmark::Counter(
        frames * static_cast<double>(zombies), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HeadlessFrameWithZombies)->Arg(30)->Arg(240)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
