// What a log call costs the frame. A call that the verbosity filters out must cost nothing, heap
// included: game code leaves its verbose lines in, and they run every frame in release builds.
#include <benchmark/benchmark.h>

#include "support/AllocationCount.h"

#include "engine/platform/LogSink.h"
#include "framework/log/A.h"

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
    const long long before = static_cast<long long>(zm::test::AllocationCount());
    for (auto _ : state) {
        logCall();
    }
    const long long allocations = static_cast<long long>(zm::test::AllocationCount()) - before;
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
