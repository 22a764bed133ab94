/*
 * Gives each test a fresh engine and a clean process-wide framework. SetUp resets the shared state
 * and then points it at this fixture's log, clock and scenes; TearDown shuts the engine down and
 * resets the state again. Tap and Drag queue events on the scripted pointer, and Frames runs the
 * engine so that they arrive.
 */
#include "support/GameTestFixture.h"

#include <filesystem>
#include <memory>
#include <string>

#include "framework/core/LoomEngine.h"
#include "framework/inject/LoomInject.h"
#include "framework/log/A.h"
#include "persistence/LevelsPreset.h"
#include "services/AdWrapper.h"
#include "services/FpsMonitor.h"
#include "services/PublisherSdk.h"
#include "services/RemoteConfig.h"
#include "services/StatsWrapper.h"

namespace zm::test {
namespace {

// Runs before and after every test, so a test starts clean whatever ran before it in the process.
void ResetFramework() {
    Loom::Core::LoomEngine::Reset();
    Loom::Inject::LoomInject::SetInjector(nullptr);
    Loom::A::SetSink(nullptr);
    Loom::A::ResetSettings();
    // The services' process-wide state, as a fresh program has it.
    Tarnwick::StatsWrapper::Reset();
    Tarnwick::AdWrapper::Reset();
    Tarnwick::RemoteConfig::ClearDebugKeys();
    Tarnwick::FpsMonitor::Reset();
    Tarnwick::PublisherSdk::Shared().SetOutbox({});
}

}  // namespace

// The loading runs once, in the static's initialiser, but the check runs on each call, so a
// content error fails every test that asks for the content.
app::GameContent& GameTestFixture::Content() {
    static const std::unique_ptr<app::GameContent> content = [] {
        auto loaded = std::make_unique<app::GameContent>(std::filesystem::path(ZM_SOURCE_DIR) / "content");
        loaded->LoadAll();
        return loaded;
    }();
    EXPECT_FALSE(content->Report().HasErrors()) << content->Report().ToString();
    return *content;
}

void GameTestFixture::SetUp() {
    // Must come first: it clears the log sink that the next line sets.
    ResetFramework();
    Loom::A::SetSink(&log);
    Loom::Core::LoomEngine::SetTime(&engine.GetTime());
    Loom::Core::LoomEngine::SetObjectFinder(
        [this](std::string_view name) { return engine.Scenes().FindNode(name, true) != nullptr; });
    random.Seed(kSeed);
    engine.SetInputBackend(&pointer);
}

void GameTestFixture::TearDown() {
    // The engine goes down while the log sink is still set, so what it logs on the way out is
    // still captured.
    engine.Shutdown();
    ResetFramework();
}

void GameTestFixture::UseShippedScenes() {
    app::GameContent& content = Content();
    engine::SceneLoading& loading = engine.Loading();
    loading.SetContent(&content.Root(), &content.Scenes());
    loading.Catalog().Add("Boot", std::string(app::GameContent::kBootScene));
    using Tarnwick::LevelsPreset;
    // Without a level list only the boot scene is in the catalog.
    if (const auto* levels = content.Data().Records().Find<LevelsPreset>(LevelsPreset::kPath)) {
        levels->AddScenesTo(loading.Catalog());
    }
}

void GameTestFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        engine.RunFrame(kFrame);
    }
}

void GameTestFixture::Tap(glm::vec2 point, int frames) {
    pointer.Press(point);
    Frames(frames);
    pointer.Release();
    Frames(1);
}

// Takes frames + 2 frames in all. With 4 frames the moves land at 1/4, 1/2, 3/4 and the whole way,
// so the release is exactly at `to`; with 0 there is no move and the finger lifts at `from`.
void GameTestFixture::Drag(glm::vec2 from, glm::vec2 to, int frames) {
    pointer.Press(from);
    Frames(1);
    for (int i = 1; i <= frames; ++i) {
        pointer.MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        Frames(1);
    }
    pointer.Release();
    Frames(1);
}

}  // namespace zm::test
