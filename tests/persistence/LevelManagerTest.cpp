/*
 * Drives the level manager and its loader through loads, swaps, random picks and failures, over
 * small scene files written to a temporary folder. A request enters at the manager, which hands it
 * to the loader; the tests then run frames and compare the callbacks, events, log lines and loaded
 * scenes. CreateManager has to run before a fixture test touches the manager or the loader, and a
 * test that calls it again first shuts the engine down and clears the scene catalog. The two
 * weight tests need no engine: they call the random choice directly with fixed draws.
 */
#include <gtest/gtest.h>

#include <utility>

#include <fmt/format.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Subscription.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/LayerNames.h"
#include "engine/content/SceneLoader.h"
#include "framework/core/ISystem.h"
#include "framework/core/LoomEngine.h"
#include "framework/log/A.h"
#include "persistence/IHeavyWorkMonitor.h"
#include "persistence/LevelLoader.h"
#include "persistence/LevelManager.h"
#include "support/GameTestFixture.h"
#include "support/TempDir.h"

namespace Tarnwick {
namespace {

// A load takes a few frames and the quarter-second pause; an unload-then-load a tenth more.
constexpr int kEnoughFrames = 60;

// The open count must be back at 0 once a request has ended, whether it succeeded or failed. The
// begun count never falls, so it tells work that began and ended from work that never began.
class CountingMonitor : public IHeavyWorkMonitor {
public:
    int open = 0;
    int begun = 0;
    void BeginHardCalculations() override {
        ++open;
        ++begun;
    }
    void EndHardCalculations() override { --open; }
};

// Sees the framework engine's initialisation after a load and its clean-up before an unload.
class FrameworkWatcher : public Loom::Core::IInitializeSystem, public Loom::Core::ICleanupSystem {
public:
    // Writes into the test's own vector, so framework steps and loader callbacks land in one list
    // and their order can be compared.
    explicit FrameworkWatcher(std::vector<std::string>& steps) : _steps(steps) {}
    void Initialize() override { _steps.push_back("framework initialize"); }
    void Cleanup() override { _steps.push_back("framework cleanup"); }

private:
    std::vector<std::string>& _steps;
};

// The boot object with its level manager and loader, over level scenes written into a temporary
// content folder, each with its "Stage" root.
class LevelManagerTest : public zm::test::GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        // The tests compare whole log lines, so the detailed lines have to be switched on and
        // their markup taken out.
        Loom::A::verbosity = Loom::Verbosity::Verbose;
        Loom::A::stripHtmlTags = true;
        engine.Loading().SetContent(&root, &sceneLoader);
    }

    // Builds the boot object in the order its parts need: the preset is filled before the catalog
    // and the files are made from it. The level files hold no components of the game, just one
    // empty node.
    LevelManager& CreateManager(std::vector<LevelItem> levels) {
        preset.levels = std::move(levels);
        engine::SceneCatalog& catalog = engine.Loading().Catalog();
        // Boot is added first and takes build index 0, so the level at list position 0 has build
        // index 1.
        catalog.Add("Boot", "scenes/Boot.json");
        preset.AddScenesTo(catalog);
        for (const LevelItem& level : preset.levels) {
            WriteLevel(level.sceneName);
        }
        // The node gets its components, monitor and preset before it joins a scene, so nothing in
        // the scene sees the manager half set up.
        auto node = std::make_unique<engine::Node>("Game");
        loader = &node->AddComponent<LevelLoader>();
        loader->SetHeavyWorkMonitor(&monitor);
        manager = &node->AddComponent<LevelManager>();
        manager->levelsPreset = engine::RecordRef<LevelsPreset>(std::string(LevelsPreset::kPath), &preset);
        engine.Scenes().CreateScene("Boot", 0).AddRoot(std::move(node));
        return *manager;
    }
    // The one flag goes to all the named levels; a test that needs mixed flags sets them on the
    // returned list.
    static std::vector<LevelItem> Levels(std::initializer_list<const char*> names, bool random = true) {
        std::vector<LevelItem> levels;
        for (const char* name : names) {
            levels.push_back({name, random});
        }
        return levels;
    }
    void WriteLevel(const std::string& name) {
        const auto path = dir.Path() / LevelsPreset::ScenePath(name);
        std::filesystem::create_directories(path.parent_path());
        // Doubled braces are fmt's escape for single ones, so Level01 gives {"name": "Level01",
        // "nodes": [{"name": "Stage"}]}. The stream is a temporary and closes at the end of the
        // statement, so the file is complete before a load reads it.
        std::ofstream(path) << fmt::format(R"({{"name": "{}", "nodes": [{{"name": "Stage"}}]}})", name);
    }
    // Runs frames until the loaded callback has run.
    bool WaitUntilLoaded() {
        bool loaded = false;
        // The callback has to be added while the request is still running, so call this method
        // after making the request and before it can finish.
        manager->OnLoaded([&loaded] { loaded = true; });
        // The frame limit turns a load that never completes into a false result instead of an
        // endless loop.
        for (int i = 0; i < kEnoughFrames && !loaded; ++i) {
            Frames(1);
        }
        return loaded;
    }
    std::vector<std::string> LevelScenesLoaded() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < engine.Scenes().SceneCount(); ++i) {
            const engine::Scene& scene = engine.Scenes().SceneAt(i);
            // Boot stays loaded throughout and is left out, as is a scene that is listed but not
            // loaded.
            if (scene.IsLoaded() && scene.Name() != "Boot") {
                names.push_back(scene.Name());
            }
        }
        return names;
    }
    // The scene names of the "Start loading" lines, in order.
    std::vector<std::string> LoadsStarted() const {
        std::vector<std::string> names;
        const std::string prefix = "Start loading `";
        for (const std::string& text : log.Texts()) {
            // Searched for anywhere in the line, because the loader's tag comes first. "Start
            // unloading" does not match, so the unload half of a swap is not counted.
            const std::size_t start = text.find(prefix);
            if (start != std::string::npos) {
                const std::size_t from = start + prefix.size();
                // The prefix ends with the opening quote, so the name runs from there to the next
                // one: "Start loading `Level02` scene." gives Level02.
                names.push_back(text.substr(from, text.find('`', from) - from));
            }
        }
        return names;
    }

    zm::test::TempDir dir;
    // Members are built in the order they are declared: the content root needs the folder's path,
    // and the scene loader needs the root, the registry and the layers.
    engine::ContentRoot root{dir.Path()};
    engine::LayerNames layers;
    engine::ComponentRegistry registry;
    engine::SceneLoader sceneLoader{root, registry, layers};
    CountingMonitor monitor;
    // The manager's record reference and the loader's monitor point at these members, so the
    // fixture has to outlive the work they do.
    LevelsPreset preset;
    LevelLoader* loader = nullptr;
    LevelManager* manager = nullptr;
};

TEST_F(LevelManagerTest, LoadRunsItsStepsInOrderAndMakesTheLevelActive) {
    CreateManager(Levels({"Level01", "Level02"}));
    std::vector<std::string> steps;
    Loom::Core::LoomEngine::Add<FrameworkWatcher>(0, steps);
    // Makes a handler that notes its label, the scene and the progress, such as "process Level02
    // 0.5". The label is captured by value because the handler outlives this call.
    auto record = [&steps](const char* what) {
        return [&steps, what](const std::string& scene, float progress) {
            steps.push_back(fmt::format("{} {} {}", what, scene, progress));
        };
    };
    loader->EventBeginLoading.Subscribe(record("begin"));
    loader->EventProcessLoading.Subscribe(record("process"));
    loader->EventFinishLoading.Subscribe(record("finish"));
    manager->EventFinishLoading.Subscribe([&steps] { steps.push_back("manager finish"); });
    double builtAt = 0.0;
    double doneAt = 0.0;
    // Each step below 1 overwrites builtAt, so it ends as the time of the 0.9 step. The gap to the
    // step at 1 is the pause after the scene is built.
    loader->EventProcessLoading.Subscribe([&](const std::string&, float progress) {
        (progress == 1.0f ? doneAt : builtAt) = engine.GetTime().TimeSinceStart();
    });

    // Positions count from 0, so 1 is Level02.
    manager->LoadLevel(1).OnLoaded([&steps] { steps.push_back("loaded"); });
    // Heavy work is announced within the call itself, before any frame has run.
    EXPECT_EQ(monitor.open, 1);
    for (int i = 0; i < kEnoughFrames; ++i) {
        Frames(1);
    }

    // The loader finishes first, then the framework is initialised, and only then does the manager
    // report. Code that runs in the manager's finish event or in the loaded callback can therefore
    // rely on an initialised framework.
    EXPECT_EQ(steps, (std::vector<std::string>{"begin Level02 0", "process Level02 0.5",
                                               "process Level02 0.9", "process Level02 1", "finish Level02 1",
                                               "framework initialize", "manager finish", "loaded"}));
    // The small allowance covers rounding in the subtraction of the two times.
    EXPECT_GE(doneAt - builtAt + 1e-6, loader->delayAfterSceneLoading);
    EXPECT_EQ(log.Texts().at(0), "[LevelLoader] ► Start loading `Level02` scene.");
    // The duration differs from run to run, so only the text on either side of it is compared.
    EXPECT_TRUE(log.Texts().at(1).starts_with("[LevelLoader] ► Scene `Level02` loaded in "))
        << log.Texts().at(1);
    EXPECT_TRUE(log.Texts().at(1).ends_with(" ms."));
    EXPECT_EQ(log.Texts().size(), 2u);
    EXPECT_EQ(log.Records().at(0).Severity, engine::LogSeverity::Info);

    ASSERT_NE(engine.Scenes().ActiveScene(), nullptr);
    EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), "Level02");
    // Boot is 0 and Level01 is 1, so the second listed level has build index 2.
    EXPECT_EQ(engine.Scenes().ActiveScene()->BuildIndex(), 2);
    EXPECT_TRUE(loader->HasScene());
    EXPECT_EQ(loader->CurrentScene(), "Level02");
    EXPECT_EQ(monitor.open, 0);
}

TEST_F(LevelManagerTest, UnloadCurrentAndLoadSwapsTheLevel) {
    CreateManager(Levels({"Level01", "Level02"}));
    manager->LoadLevel(0);
    ASSERT_TRUE(WaitUntilLoaded());
    std::vector<std::string> steps;
    // Added after Level01 has loaded, so the one initialisation in the list belongs to Level02.
    Loom::Core::LoomEngine::Add<FrameworkWatcher>(0, steps);
    // Also notes whether the loader still has a scene: by the time it announces the unload, it
    // must already have let go of Level01.
    loader->EventFinishUnloading.Subscribe([&](const std::string& scene, float progress) {
        steps.push_back(
            fmt::format("finish unloading {} {} has scene {}", scene, progress, loader->HasScene()));
    });
    log.Clear();

    manager->UnloadCurrentAndLoad(1).OnUnloaded([&steps] { steps.push_back("unloaded"); });
    Frames(3);
    EXPECT_TRUE(steps.empty()) << "the unload waits a tenth of a second first";
    ASSERT_TRUE(WaitUntilLoaded());

    // The clean-up comes first, while the old level is still there. The framework starts again
    // only after the new level has loaded.
    EXPECT_EQ(steps, (std::vector<std::string>{"framework cleanup", "unloaded",
                                               "finish unloading Level01 1 has scene false",
                                               "framework initialize"}));
    const std::vector<std::string> texts = log.Texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0], "[LevelLoader] ► Start unloading `Level01` scene.");
    EXPECT_TRUE(texts[1].starts_with("[LevelLoader] ► Scene `Level01` unloaded in ")) << texts[1];
    // The unload line has no space before its unit, unlike the load line, which ends in " ms.".
    EXPECT_TRUE(texts[1].ends_with("ms.") && !texts[1].ends_with(" ms.")) << texts[1];
    EXPECT_EQ(texts[2], "[LevelLoader] ► Start loading `Level02` scene.");
    EXPECT_TRUE(texts[3].starts_with("[LevelLoader] ► Scene `Level02` loaded in ")) << texts[3];
    EXPECT_EQ(LevelScenesLoaded(), (std::vector<std::string>{"Level02"}));
    EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), "Level02");
    EXPECT_EQ(monitor.open, 0);
    // One for the first load, one for the unload and one for the second load.
    EXPECT_EQ(monitor.begun, 3);
}

TEST_F(LevelManagerTest, ListPositionOutsideTheListWarnsAndLoadsNothing) {
    CreateManager(Levels({"Level01", "Level02", "Level03"}));
    std::vector<std::string> failures;
    const engine::Subscription failed = manager->EventFailLoading.SubscribeScoped(
        [&failures](const std::string& what, const std::string& why) { failures.push_back(what + ": " + why); });
    // The nearest positions on either side of the valid 0 to 2.
    for (int position : {-1, 3}) {
        for (bool unloadFirst : {false, true}) {
            log.Clear();
            bool loaded = false;
            (unloadFirst ? manager->UnloadCurrentAndLoad(position) : manager->LoadLevel(position))
                .OnLoaded([&loaded] { loaded = true; });
            Frames(kEnoughFrames);
            EXPECT_EQ(log.Texts(), (std::vector<std::string>{fmt::format(
                                       "[LevelManager] ► Index of level out of bounds ({}).", position)}));
            EXPECT_EQ(log.Records().at(0).Severity, engine::LogSeverity::Warning);
            EXPECT_FALSE(loaded) << position;
        }
    }
    EXPECT_TRUE(LevelScenesLoaded().empty());
    // A bad position is turned down before any heavy work is announced.
    EXPECT_EQ(monitor.begun, 0);
    // Whoever waits for the level hears that none comes, once per request.
    EXPECT_EQ(failures, (std::vector<std::string>{"list position -1: Index of level out of bounds (-1).",
                                                  "list position -1: Index of level out of bounds (-1).",
                                                  "list position 3: Index of level out of bounds (3).",
                                                  "list position 3: Index of level out of bounds (3)."}));
}

TEST_F(LevelManagerTest, HistoryKeepsTheLastTenLevels) {
    std::vector<LevelItem> levels;
    // Two more levels than the history holds, so the oldest two, Level01 and Level02, must drop
    // out.
    for (int i = 1; i <= 12; ++i) {
        levels.push_back({fmt::format("Level{:02}", i), true});
    }
    CreateManager(levels);
    manager->LoadLevel(0);
    ASSERT_TRUE(WaitUntilLoaded());
    for (int i = 1; i < 12; ++i) {
        manager->UnloadCurrentAndLoad(i);
        ASSERT_TRUE(WaitUntilLoaded()) << i;
    }

    std::vector<std::string> expected;
    // The oldest kept entry comes first: Level03 up to Level12, ten in all.
    for (int i = 3; i <= 12; ++i) {
        expected.push_back(fmt::format("Level{:02}", i));
    }
    EXPECT_EQ(loader->scenesHistory, expected);
    EXPECT_EQ(LevelScenesLoaded(), (std::vector<std::string>{"Level12"}));
}

TEST_F(LevelManagerTest, RandomPickNeverRepeatsTheLevelJustPlayed) {
    CreateManager(Levels({"A", "B", "C"}));
    // If picks ignored the last level and chose evenly among three, 39 pairs without a repeat
    // would come up about once in seven million runs, so a pass is no accident.
    for (int i = 0; i < 40; ++i) {
        manager->LoadRandom();
        ASSERT_TRUE(WaitUntilLoaded());
    }
    const std::vector<std::string> picks = LoadsStarted();
    // Each request must have started exactly one load, or the comparison of neighbours would skip
    // some.
    ASSERT_EQ(picks.size(), 40u);
    for (std::size_t i = 1; i < picks.size(); ++i) {
        EXPECT_NE(picks[i], picks[i - 1]) << "pick " << i;
    }
}

TEST_F(LevelManagerTest, RandomPickAmongFewCandidates) {
    struct Case {
        const char* name;
        std::vector<bool> allowed;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // A lone weight of 0 still matches a draw of 0, and the draw from [0, 0] is always 0.
        {"one candidate", {false, true, false}, {"B", "B", "B", "B"}},
        {"no candidate", {false, false, false}, {"A", "A", "A", "A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<LevelItem> levels = Levels({"A", "B", "C"});
        for (std::size_t i = 0; i < levels.size(); ++i) {
            levels[i].isAllowForRandomSelection = c.allowed[i];
        }
        // The catalog must be emptied as well, or the next CreateManager would add Boot and the
        // levels to it a second time.
        engine.Shutdown();
        engine.Loading().Catalog().Clear();
        log.Clear();
        CreateManager(levels);
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            // The first round has nothing to unload and must still load a level.
            manager->UnloadCurrentAndLoadRandom();
            ASSERT_TRUE(WaitUntilLoaded());
        }
        // With one candidate the same level repeats, since there is nothing else to pick. With
        // none, the choice falls back to the first level in the list.
        EXPECT_EQ(LoadsStarted(), c.expected);
    }
}

TEST(LevelManagerWeightsTest, DrawFallsToTheFirstItemWhoseShareHoldsIt) {
    struct Case {
        float r;
        int chosen;
    };
    // Shares of [0, 1], [1, 2] and [2, 3]: a draw on a bound goes to the earlier item.
    const Case cases[] = {{0.0f, 0}, {0.99f, 0}, {1.0f, 0}, {1.01f, 1}, {2.0f, 1}, {2.5f, 2}, {3.0f, 2}};
    for (const Case& c : cases) {
        // Built anew for each draw, because a choice changes the weights. A draw of 1.01 passes
        // A's upper bound of 1 and falls in B's share, which ends at 2.
        std::vector<RandomLevelItem> items{{0, 1.0f}, {1, 1.0f}, {2, 1.0f}};
        EXPECT_EQ(LevelManager::ChooseRandomLevel(items, c.r), c.chosen) << c.r;
    }
}

TEST(LevelManagerWeightsTest, PickedLevelDropsToZeroAndTheOthersGrow) {
    std::vector<RandomLevelItem> items{{0, 1.0f}, {1, 1.0f}, {2, 1.0f}};
    EXPECT_EQ(LevelManager::ChooseRandomLevel(items, 0.5f), 0);
    // A now holds no share, so a draw of 0.5 lands in B's.
    EXPECT_EQ(LevelManager::ChooseRandomLevel(items, 0.5f), 1);
    // An item that is not picked gains 0.05 a draw, and the picked one goes to 0. A goes 1, 0,
    // 0.05; B goes 1, 1.05, 0; C goes 1, 1.05, 1.1.
    EXPECT_FLOAT_EQ(items[0].probability, 0.05f);
    EXPECT_FLOAT_EQ(items[1].probability, 0.0f);
    EXPECT_FLOAT_EQ(items[2].probability, 1.1f);
}

TEST_F(LevelManagerTest, MissingLevelFileIsLoggedAndNeverCountsAsLoaded) {
    CreateManager(Levels({"Level01"}));
    // Removed after CreateManager has listed the scene, so the request passes the build list and
    // fails at reading the file.
    std::filesystem::remove(dir.Path() / LevelsPreset::ScenePath("Level01"));
    std::vector<std::pair<std::string, std::string>> failures;
    const engine::Subscription failed = manager->EventFailLoading.SubscribeScoped(
        [&failures](const std::string& scene, const std::string& why) { failures.emplace_back(scene, why); });
    manager->LoadLevel(0);
    // Runs through all its frames without the callback, which gives false.
    EXPECT_FALSE(WaitUntilLoaded());
    EXPECT_EQ(failures, (std::vector<std::pair<std::string, std::string>>{
                            {"Level01", "The file of scene `Level01` could not be read."}}));
    EXPECT_TRUE(
        log.Contains(engine::LogSeverity::Error, "content/scenes/levels/Level01.json: file not found"));
    EXPECT_TRUE(log.Contains(engine::LogSeverity::Error, "The file of scene `Level01` could not be read."));
    EXPECT_FALSE(log.Contains("loaded in"));
    EXPECT_FALSE(loader->HasScene());
    EXPECT_TRUE(loader->scenesHistory.empty());
    // A failed load has to end its heavy work too, or the count would stay above 0 for good.
    EXPECT_EQ(monitor.open, 0);
}

// The loader takes one request at a time. A request while one runs, at any of its stages, is
// refused with an error naming both scenes and leaves the running one as it was: it completes,
// with its own callbacks, and the refused one's callbacks never run.
TEST_F(LevelManagerTest, ARequestWhileOneRunsIsRefusedAndTheRunningOneCompletes) {
    struct Case {
        const char* name;
        bool fromLoadedLevel;  // the running request is Level01 -> Level02, else a load of Level01
        // Chooses the stage at which the second request arrives, at a fixed frame step: 0 is at
        // once, 8 falls in the pause after a build, and 2 or 14 falls in the unload or the load
        // half of a swap.
        int framesBeforeSecond;
        bool secondUnloadsFirst;
        // Becomes part of the expected error line. A swap in its unload half names both of its
        // scenes, and once it is loading it names just the new one.
        std::string running;  // what the loader says it is still doing
        std::vector<std::string> history;
    };
    // clang-format off
    const Case cases[] = {
        {"load during a load, at once", false, 0, false, "loading `Level01`", {"Level01"}},
        {"load while a built level waits out its pause", false, 8, false, "loading `Level01`", {"Level01"}},
        {"unload-then-load during a load", false, 2, true, "loading `Level01`", {"Level01"}},
        {"load in a swap's unload", true, 2, false, "unloading `Level01` to load `Level02`",
         {"Level01", "Level02"}},
        {"swap in a swap's load", true, 14, true, "loading `Level02`", {"Level01", "Level02"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.Shutdown();
        engine.Loading().Catalog().Clear();
        CreateManager(Levels({"Level01", "Level02", "Level03"}));
        if (c.fromLoadedLevel) {
            manager->LoadLevel(0);
            ASSERT_TRUE(WaitUntilLoaded());
        }
        // Drops the lines of the preparing load, so the count of started loads covers the two
        // competing requests alone.
        log.Clear();
        int firstLoaded = 0;
        int firstUnloaded = 0;
        bool secondCalledBack = false;
        (c.fromLoadedLevel ? manager->UnloadCurrentAndLoad(1) : manager->LoadLevel(0))
            .OnLoaded([&] { ++firstLoaded; })
            .OnUnloaded([&] { ++firstUnloaded; });
        Frames(c.framesBeforeSecond);
        // Makes sure the second request really meets a busy loader; if loads became quicker, the
        // case would otherwise test nothing.
        ASSERT_TRUE(loader->IsBusy());
        (c.secondUnloadsFirst ? manager->UnloadCurrentAndLoad(2) : manager->LoadLevel(2))
            .OnLoaded([&] { secondCalledBack = true; })
            .OnUnloaded([&] { secondCalledBack = true; });
        Frames(kEnoughFrames);

        const std::string refusal =
            "[LevelLoader] ► Cannot take the request for `Level03`: the loader is still " + c.running +
            " and takes one request at a time.";
        EXPECT_TRUE(log.Contains(engine::LogSeverity::Error, refusal))
            << ::testing::PrintToString(log.Texts());
        // The running request's own load is the only one; Level03 must never start.
        EXPECT_EQ(LoadsStarted().size(), 1u);
        EXPECT_EQ(firstLoaded, 1);
        // A plain load has nothing to unload, so its unloaded callback stays silent.
        EXPECT_EQ(firstUnloaded, c.fromLoadedLevel ? 1 : 0);
        EXPECT_FALSE(secondCalledBack);
        EXPECT_EQ(loader->scenesHistory, c.history);
        // The last history entry is the running request's target, and it must be the only level
        // left.
        EXPECT_EQ(LevelScenesLoaded(), std::vector<std::string>{c.history.back()});
        EXPECT_FALSE(loader->IsBusy());
        EXPECT_EQ(monitor.open, 0);
    }
}

// The loader is free again when it announces a finish: the next request may come from there.
TEST_F(LevelManagerTest, TheLoadedCallbackMayMakeTheNextRequest) {
    CreateManager(Levels({"Level01", "Level02"}));
    bool swapped = false;
    // The second request is made from inside the first one's callback. Were the loader still
    // marked busy at that moment, it would refuse it and the swap would never happen.
    manager->LoadLevel(0).OnLoaded(
        [&] { manager->UnloadCurrentAndLoad(1).OnLoaded([&] { swapped = true; }); });
    // Twice the usual number, since two requests run one after the other.
    Frames(2 * kEnoughFrames);
    EXPECT_TRUE(swapped);
    EXPECT_EQ(LevelScenesLoaded(), (std::vector<std::string>{"Level02"}));
    EXPECT_FALSE(log.Contains(engine::LogSeverity::Error, "Cannot take the request"));
}

// A load that fails drops the callbacks of its request, on the loader and on the manager, so none
// of them fires when a later load completes.
TEST_F(LevelManagerTest, AFailedLoadsCallbacksNeverFireOnALaterLoad) {
    struct Case {
        const char* name;
        const char* scene;
        const char* error;
    };
    // The two cases fail at different stages: the first name is not in the catalog, while the
    // second is listed but its file is gone.
    const Case cases[] = {
        {"outside the build list", "Nowhere", "The build list has no scene `Nowhere`."},
        {"file missing", "Level02", "The file of scene `Level02` could not be read."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.Shutdown();
        engine.Loading().Catalog().Clear();
        CreateManager(Levels({"Level01", "Level02"}));
        std::filesystem::remove(dir.Path() / LevelsPreset::ScenePath("Level02"));
        int stale = 0;
        manager->LoadLevel(c.scene).OnLoaded([&] { ++stale; });
        Frames(kEnoughFrames);
        // The same failure again, asked of the loader directly, because the loader keeps callbacks
        // of its own apart from the manager's.
        LevelLoader::Callbacks staleLoader;
        staleLoader.finishLoading = [&] { ++stale; };
        // True means that the request was taken, not that the scene exists; even the unknown name
        // is accepted here and fails through the log.
        EXPECT_TRUE(loader->Load(c.scene, std::move(staleLoader)));
        Frames(kEnoughFrames);
        EXPECT_TRUE(log.Contains(engine::LogSeverity::Error, c.error));

        // One good load through the manager and one through the loader, so a leftover callback on
        // either would fire and be counted.
        manager->LoadLevel(0);
        Frames(kEnoughFrames);
        ASSERT_TRUE(loader->Load("Level01"));
        Frames(kEnoughFrames);
        // Two entries for the two good loads; the failed ones leave none.
        EXPECT_EQ(loader->scenesHistory, (std::vector<std::string>{"Level01", "Level01"}));
        EXPECT_EQ(stale, 0);
    }
}

TEST_F(LevelManagerTest, WithoutPresetOrLoaderNothingHappens) {
    auto node = std::make_unique<engine::Node>("Lonely");
    // The reference stays good after the move below, which passes on ownership of the node without
    // moving the node itself.
    LevelManager& lonely = node->AddComponent<LevelManager>();
    engine.Scenes().CreateScene("Boot", 0).AddRoot(std::move(node));
    EXPECT_EQ(lonely.TotalLevels(), 0);
    // Each call returns the manager even when it can do nothing, so a chain of requests works
    // without a preset or a loader. Both ways of naming a level are covered, by position and by
    // scene name.
    lonely.LoadLevel(0).LoadRandom().UnloadCurrentAndLoad("Level01").LoadLevel("Level01");
    Frames(kEnoughFrames);
    EXPECT_TRUE(log.IsEmpty()) << "assertions never write to the log";
}

}  // namespace
}  // namespace Tarnwick
