// One headless engine frame of a level scene full of zombies: the shipped zombie templates (their
// model, hit zones and controller), 30 and 240 of them standing still, no renderer. What is left
// of a frame then is the engine's own walk over the scene, which should cost little per zombie.
// docs/performance.md has the command and the figures.
#include <benchmark/benchmark.h>

#include "support/AllocationCount.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameComponents.h"
#include "data/GameData.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentRoot.h"
#include "engine/components/EngineComponents.h"
#include "engine/content/LayerNames.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/math/Quaternions.h"
#include "engine/runtime/Engine.h"

namespace {

using namespace engine;

constexpr float kFrameTime = 1.0f / 60.0f;
const char* const kZombieTemplates[] = {"templates/enemies/Walker.json", "templates/enemies/Runner.json",
                                        "templates/enemies/Armored.json", "templates/enemies/Exploder.json"};

[[noreturn]] void Fail(const std::string& problem) {
    std::fprintf(stderr, "bench_engine_frame: %s\n", problem.c_str());
    std::exit(1);
}

// The content the game ships, read once for every benchmark of this program.
class ZombieContent {
public:
    static ZombieContent& Get() {
        static ZombieContent content;
        return content;
    }

    const Node& Zombie(std::size_t index) const { return *_zombies[index % std::size(_zombies)]; }

private:
    ZombieContent()
        : _root(ZM_CONTENT_DIR),
          _layers(LoadLayers()),
          _data(_root, _report, _layers),
          _templates(_root, Registry(), _layers, &_data.Records()) {
        for (std::size_t i = 0; i < std::size(kZombieTemplates); ++i) {
            _zombies[i] = _templates.Get(kZombieTemplates[i], _report).root;
            if (_zombies[i] == nullptr) {
                Fail(std::string("cannot read ") + kZombieTemplates[i] + ": " + _report.ToString());
            }
        }
        if (_report.HasErrors()) {
            Fail(_report.ToString());
        }
    }

    LayerNames LoadLayers() {
        if (!std::filesystem::exists(_root.FullPath("templates/enemies"))) {
            Fail("no zombie templates under " + _root.Directory().string());
        }
        return LayerNames::Load(_root, _report);
    }

    static const ComponentRegistry& Registry() {
        static const ComponentRegistry registry = [] {
            ComponentRegistry made;
            EngineComponents::Register(made);
            Tarnwick::GameComponents::Register(made);
            return made;
        }();
        return registry;
    }

    ContentRoot _root;
    ContentReport _report;
    LayerNames _layers;
    Tarnwick::GameData _data;
    TemplateLibrary _templates;
    const Node* _zombies[std::size(kZombieTemplates)] = {};
};

void BM_HeadlessFrameWithZombies(benchmark::State& state) {
    const auto zombies = static_cast<std::size_t>(state.range(0));
    const ZombieContent& content = ZombieContent::Get();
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
