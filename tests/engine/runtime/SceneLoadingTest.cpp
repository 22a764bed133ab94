/*
 * Drives asynchronous scene loads and unloads through whole engine frames and checks progress,
 * completion, failure texts and component callbacks. The fixture writes scene JSON into a
 * temporary content directory, lists the scenes in the engine's catalog and hands the engine a
 * loader, so a load asked for by name goes from catalog entry to file to live nodes. Loaded
 * components append to one shared call list, which shows when objects wake, start and are
 * destroyed. The frame counts matter, because each stage of an operation is expected on a
 * particular frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/LayerNames.h"
#include "engine/content/SceneLoader.h"
#include "engine/runtime/Engine.h"
#include "support/TempDir.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Global because the registry creates the components, so a test cannot hand them a list of its
// own. It outlives each fixture, which is why the fixture's constructor clears it.
std::vector<std::string> g_calls;

// Tells when a loaded scene's objects come to life and go.
class Lifecycle : public Component {
public:
    // Stays in force when the scene file gives an unusable value; the broken scene test relies on
    // it.
    std::string label = "unnamed";
    static void DeclareFields(FieldList<Lifecycle>& fields) { fields.Add("label", &Lifecycle::label); }

protected:
    void Awake() override { g_calls.push_back(label + " awake"); }
    void Start() override { g_calls.push_back(label + " start"); }
    void OnDestroy() override { g_calls.push_back(label + " destroyed"); }
};

class SceneLoadingTest : public ::testing::Test {
protected:
    SceneLoadingTest() {
        g_calls.clear();
        registry.Register<Lifecycle>();
        // Two root nodes but only one component, so activating this scene must log exactly one
        // awake and one start.
        Write("scenes/Arena.json", R"({"name": "Arena", "nodes": [
            {"name": "Stage", "components": [{"type": "Lifecycle", "fields": {"label": "stage"}}]},
            {"name": "Props"}]})");
        engine.Scenes().CreateScene("Boot", 0);
        SceneCatalog& catalog = engine.Loading().Catalog();
        // The order of these calls sets the build indices: Boot 0, Arena 1, Missing 2, Broken 3.
        // Missing.json is never written, and Broken.json only by the test that needs it.
        catalog.Add("Boot", "scenes/Boot.json");
        catalog.Add("Arena", "scenes/Arena.json");
        catalog.Add("Missing", "scenes/Missing.json");
        catalog.Add("Broken", "scenes/Broken.json");
        engine.Loading().SetContent(&root, &loader);
    }

    void Write(const std::string& path, const std::string& text) { dir.Write(path, text); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.RunFrame(kFrame);
        }
    }
    // Returns one reading more than the frames it runs, since the first is taken before any frame:
    // 2 frames give 3 values.
    std::vector<float> ProgressOverFrames(AsyncSceneOperation& operation, int frames) {
        std::vector<float> progress{operation.Progress()};
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            progress.push_back(operation.Progress());
        }
        return progress;
    }

    // Declaration order matters: root needs the directory's path, and loader needs root, registry
    // and layers. Destruction runs in reverse, so the engine, which was given pointers to root and
    // loader, goes before them.
    zm::test::TempDir dir;
    ContentRoot root{dir.Path()};
    LayerNames layers;
    ComponentRegistry registry;
    SceneLoader loader{root, registry, layers};
    Engine engine;
};

TEST_F(SceneLoadingTest, HeldBackLoadStopsAtNineTenthsUntilActivationIsAllowed) {
    auto operation = engine.Loading().LoadSceneAsync("Arena");
    operation->SetAllowSceneActivation(false);
    EXPECT_EQ(operation->BuildIndex(), 1);

    // Read on one frame, built on the next, then held.
    EXPECT_EQ(ProgressOverFrames(*operation, 4), (std::vector<float>{0.0f, 0.5f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(engine.Scenes().GetSceneByName("Arena"), nullptr);
    EXPECT_TRUE(g_calls.empty()) << "built objects stay asleep until activation";

    operation->SetAllowSceneActivation(true);
    Frames(1);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(operation->Progress(), 1.0f);
    EXPECT_TRUE(operation->Failure().empty());
    const Scene* scene = engine.Scenes().GetSceneByName("Arena");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->BuildIndex(), 1);
    EXPECT_EQ(scene->RootCount(), 2u);
    // Activated before the frame's Start phase, so the scene runs from that very frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"stage awake", "stage start"}));
    EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), "Boot") << "loading is additive";
    EXPECT_EQ(engine.Loading().PendingCount(), 0u);
}

TEST_F(SceneLoadingTest, LoadWithActivationAllowedIsDoneOnceBuilt) {
    auto operation = engine.Loading().LoadSceneAsync("Arena");
    // With nothing holding it back, the load is built and activated in the same second frame, so
    // 0.9 is never seen.
    EXPECT_EQ(ProgressOverFrames(*operation, 2), (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_TRUE(operation->IsDone());
    ASSERT_NE(engine.Scenes().GetSceneByName("Arena"), nullptr);
    ASSERT_TRUE(engine.Scenes().SetActiveScene(*engine.Scenes().GetSceneByName("Arena")));
    EXPECT_EQ(engine.Scenes().ActiveScene()->BuildIndex(), 1);
}

TEST_F(SceneLoadingTest, UnloadDestroysTheObjectsAndIsDoneAfterTheirRelease) {
    // The returned operation is dropped at once, and the load is still expected to finish in its
    // two frames.
    engine.Loading().LoadSceneAsync("Arena");
    Frames(2);
    Scene& arena = *engine.Scenes().GetSceneByName("Arena");
    // Made active so that unloading it forces the engine to pick another active scene.
    engine.Scenes().SetActiveScene(arena);
    // A handle turns false once its node is released, so the test can observe the release without
    // touching freed memory.
    Handle<Node> stage(arena.Roots()[0].get());
    g_calls.clear();

    auto operation = engine.Loading().UnloadSceneAsync("Arena");
    EXPECT_EQ(operation->BuildIndex(), 1);
    EXPECT_FALSE(operation->IsDone());
    Frames(1);
    EXPECT_EQ(operation->Progress(), 0.5f);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_FALSE(stage) << "released at the end of the frame that destroyed it";
    EXPECT_EQ(g_calls, (std::vector<std::string>{"stage destroyed"}));
    EXPECT_EQ(engine.Scenes().GetSceneByName("Arena"), nullptr);
    EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), "Boot") << "the active scene falls back to a loaded one";

    Frames(1);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(operation->Progress(), 1.0f);
    EXPECT_EQ(engine.Scenes().SceneCount(), 1u);
}

TEST_F(SceneLoadingTest, RequestsThatCannotWorkFinishWithTheirReason) {
    struct Case {
        const char* name;
        bool unload;
        // Zero where the request is refused during the call itself; one for the missing file,
        // which is noticed only when a frame tries to read it.
        int framesUntilDone;
        const char* failure;
    };
    const Case cases[] = {
        {"Nowhere", false, 0, "The build list has no scene `Nowhere`."},
        {"Missing", false, 1, "The file of scene `Missing` could not be read."},
        {"Arena", true, 0, "There is no loaded scene `Arena` to unload."},
        {"", true, 0, "There is no loaded scene `` to unload."},
    };
    for (const Case& c : cases) {
        auto operation =
            c.unload ? engine.Loading().UnloadSceneAsync(c.name) : engine.Loading().LoadSceneAsync(c.name);
        Frames(c.framesUntilDone);
        EXPECT_TRUE(operation->IsDone()) << c.name;
        EXPECT_EQ(operation->Failure(), c.failure);
    }
    EXPECT_EQ(engine.Scenes().SceneCount(), 1u);

    auto missing = engine.Loading().LoadSceneAsync("Missing");
    Frames(1);
    EXPECT_EQ(missing->Report().ToString(), "content/scenes/Missing.json: file not found\n");
}

TEST_F(SceneLoadingTest, ContentErrorsAreReturnedAndTheRestOfTheSceneStillLoads) {
    Write("scenes/Broken.json", R"({"name": "Broken", "nodes": [
        {"name": "Stage", "components": [{"type": "Lifecycle", "fields": {"label": 3}}, {"type": "Ghost"}]}]})");
    auto operation = engine.Loading().LoadSceneAsync("Broken");
    Frames(2);
    ASSERT_TRUE(operation->IsDone());
    // Errors inside the content do not fail the operation: Failure stays empty and the details go
    // to the report.
    EXPECT_TRUE(operation->Failure().empty());
    // The comparison fixes the order too: the unknown type of component 1 comes before the bad
    // field of component 0.
    EXPECT_EQ(
        operation->Report().Lines(),
        (std::vector<std::string>{
            "content/scenes/Broken.json: nodes[0].components[1].type: unknown component type \"Ghost\"",
            "content/scenes/Broken.json: nodes[0].components[0].fields.label: expected a string, got 3"}));
    EXPECT_NE(engine.Scenes().GetSceneByName("Broken"), nullptr);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"unnamed awake", "unnamed start"}));
}

TEST_F(SceneLoadingTest, ShutdownDropsALoadInProgress) {
    auto operation = engine.Loading().LoadSceneAsync("Arena");
    operation->SetAllowSceneActivation(false);
    // Two frames bring the load to its held state, with the objects built but asleep.
    Frames(2);
    engine.Shutdown();
    EXPECT_EQ(engine.Loading().PendingCount(), 0u);
    EXPECT_FALSE(operation->IsDone());
    // Objects that never woke are dropped without a destroyed call either.
    EXPECT_TRUE(g_calls.empty());
}

TEST(SceneCatalogTest, BuildIndexIsThePlaceInTheList) {
    SceneCatalog catalog;
    EXPECT_EQ(catalog.Add("Boot", "scenes/Boot.json"), 0);
    EXPECT_EQ(catalog.Add("Level01", "scenes/levels/Level01.json"), 1);
    EXPECT_EQ(catalog.Add("Level01", "scenes/levels/Other.json"), 1)
        << "a name keeps its first place and file";
    EXPECT_EQ(catalog.Count(), 2u);
    EXPECT_EQ(catalog.Find("Level01")->ContentPath, "scenes/levels/Level01.json");
    // An unknown name gives -1, and At answers an index outside the list, -1 included, with null.
    EXPECT_EQ(catalog.BuildIndexOf("Level02"), -1);
    EXPECT_EQ(catalog.At(0)->Name, "Boot");
    EXPECT_EQ(catalog.At(2), nullptr);
    EXPECT_EQ(catalog.At(-1), nullptr);
}

}  // namespace
}  // namespace engine
