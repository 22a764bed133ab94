// What a log call costs the frame. A call that the verbosity filters out must cost nothing, heap
// included: game code leaves its verbose lines in, and they run every frame in release builds.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/platform/LogSink.h"
#include "framework/log/A.h"

namespace {

std::atomic<long long> g_allocations{0};

}  // namespace

// Every allocation of the program goes through here; the array and nothrow forms of the standard
// library call these, so counting them counts everything. All are kept out of line: where GCC sees
// malloc() on one side and a call of the other operator on the other, it reports a mismatched
// deallocation (-Wmismatched-new-delete), though both sides are ours.
[[gnu::noinline]] void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

// Takes the text and drops it, so the benchmark sees the logger's own cost and no output's.
class NullLogSink final : public engine::LogSink {
public:
    void Write(engine::LogSeverity, std::string_view text, const engine::Object*) override {
        benchmark::DoNotOptimize(text.data());
    }
};

// Runs the call in the benchmark loop and reports how many heap allocations each iteration made.
template <class LogCall>
void MeasureWithAllocations(benchmark::State& state, LogCall logCall) {
    NullLogSink sink;
    Loom::A::ResetSettings();
    Loom::A::SetSink(&sink);
    logCall();  // the builder grows to its working size once, as it does early in a real run
    const long long before = g_allocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        logCall();
    }
    const long long allocations = g_allocations.load(std::memory_order_relaxed) - before;
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    Loom::A::SetSink(nullptr);
}

void BM_FilteredOutVerbose(benchmark::State& state) {
    MeasureWithAllocations(
        state, [] { Loom::A::Verbose("IsUseDelay: True, Delay: 20 sec.", "[InterstitialSettings]"); });
}
BENCHMARK(BM_FilteredOutVerbose);

void BM_PassingLog(benchmark::State& state) {
    MeasureWithAllocations(state, [] { Loom::A::Log("Level scene 12 is active", "[LevelManager]"); });
}
BENCHMARK(BM_PassingLog);

void BM_PassingLogStripped(benchmark::State& state) {
    MeasureWithAllocations(state, [] {
        Loom::A::stripHtmlTags = true;
        Loom::A::Important::High("Level scene 12 is active", "[LevelManager]", nullptr, "ff8800");
    });
}
BENCHMARK(BM_PassingLogStripped);

}  // namespace

BENCHMARK_MAIN();
