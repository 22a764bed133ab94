// One frame of the framework engine loop with 1,000 delayed calls waiting, and how many heap
// allocations that frame makes (the goal is none: the calls are counted down in place).
#include <benchmark/benchmark.h>

#include "support/AllocationCount.h"

#include <cstddef>

#include "engine/time/Time.h"
#include "framework/core/LoomDelayed.h"
#include "framework/core/LoomEngine.h"

namespace {

using Loom::LoomDelayed;
using Loom::Core::LoomEngine;

constexpr int kPendingCalls = 1000;
constexpr float kFrameTime = 1.0f / 60.0f;
// Far beyond any run, so every call stays pending and each frame walks all of them.
constexpr float kNeverExpires = 1e9f;

void BM_LoomEngineExecuteWithPendingCalls(benchmark::State& state) {
    LoomEngine::Reset();
    engine::Time time;
    LoomEngine::SetTime(&time);
    int fired = 0;
    const std::size_t beforeSetup = zm::test::AllocationCount();
    for (int index = 0; index < kPendingCalls; ++index) {
        LoomDelayed::Call(kNeverExpires, [&fired] { ++fired; });
    }

    const std::size_t before = zm::test::AllocationCount();
    // Shows that the counting is live: making the calls does allocate.
    const std::size_t setupAllocations = before - beforeSetup;
    for (auto _ : state) {
        time.BeginFrame(kFrameTime);
        LoomEngine::Execute();
    }
    const std::size_t allocations = zm::test::AllocationCount() - before;

    benchmark::DoNotOptimize(fired);
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["setup_allocations"] = benchmark::Counter(static_cast<double>(setupAllocations));
    state.counters["calls_fired"] = benchmark::Counter(static_cast<double>(fired));
    LoomEngine::Reset();
}
BENCHMARK(BM_LoomEngineExecuteWithPendingCalls);

}  // namespace

BENCHMARK_MAIN();
