/*
 * Checks what running game code gets from RuntimeContent: template instances, records and settings
 * files. The fixture writes the content, reads templates and a record up front, and only then
 * hands the content object to the engine. One test lets a component place a copy from its Start
 * during a frame, and the others call the content object directly. Failures come back as text
 * inside the returned result, so the tests compare that text instead of a report.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/LayerNames.h"
#include "engine/content/RecordStore.h"
#include "engine/content/RuntimeContent.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/math/Approx.h"
#include "engine/math/Quaternions.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/TemplateCopy.h"
#include "support/TempDir.h"

namespace engine {
namespace {

// Authored size plus cells it cannot copy: a copy takes the size and builds its own cells on waking.
class Board : public Component {
public:
    int size = 1;
    std::unique_ptr<std::vector<int>> cells;

    Board() = default;
    // The unique_ptr rules out an implicit copy, so this constructor copies the base and then only
    // the declared fields. cells stays null until Awake.
    Board(const Board& original, TemplateCopy) : Component(original) {
        FieldsOf<Board>().Copy(original, *this);
    }

    // A member left out here is not carried over by the copy constructor above, which goes through
    // this list.
    static void DeclareFields(FieldList<Board>& fields) { fields.Add("size", &Board::size); }

protected:
    // Runs after the fields are filled in, so a Crate copy with size 4 builds four cells.
    void Awake() override { cells = std::make_unique<std::vector<int>>(size, 0); }
};

// Owns state and says nothing about copying it.
class Lock : public Component {
public:
    // A unique_ptr member deletes the implicit copy constructor, and no TemplateCopy constructor
    // replaces it. A template holding this component is therefore refused.
    std::unique_ptr<int> key;
};

// Game code placing a template copy when it starts.
class Spawner : public Component {
public:
    TemplateRef prefab;
    Handle<Node> parent;
    Handle<Node> spawned;
    std::string error;

protected:
    void Start() override {
        // The position and rotation are in world space even though a parent is given: the test
        // expects the copy at exactly this pose under a moved and turned yard.
        ContentResult<Node&> copy = GetEngine()->Content()->Instantiate(
            prefab, {10, 0, 5}, Quaternions::Euler(0, 180, 0), parent.Get());
        if (copy) {
            spawned = &*copy;
        } else {
            error = copy.Error();
        }
    }
};

// The default of 1 differs from the 3 in the file, so a test can tell a record that was read from
// one that was merely constructed.
struct Tuning {
    int lives = 1;
    static void DeclareFields(FieldList<Tuning>& fields) { fields.Add("lives", &Tuning::lives); }
};

struct Pacing {
    float delay = 20.0f;
    static void DeclareFields(FieldList<Pacing>& fields) { fields.Add("delay", &Pacing::delay); }
};

class RuntimeContentTest : public ::testing::Test {
protected:
    RuntimeContentTest() {
        // Types are registered before the templates are read, because the files refer to
        // components by type name.
        registry.Register<Board>();
        registry.Register<Lock>();
        dir.Write("templates/Crate.json", R"({"nodes": [{"name": "Crate", "position": [0, 0.5, 0],
            "components": [{"type": "Board", "fields": {"size": 4}}], "children": [{"name": "Lid"}]}]})");
        dir.Write("templates/Safe.json", R"({"nodes": [{"name": "Safe",
            "children": [{"name": "Door", "components": [{"type": "Lock"}]}]}]})");
        dir.Write("configs/Tuning.json", R"({"lives": 3})");
        dir.Write("settings/Studio/Pacing.json", R"({"delay": 30})");
        dir.Write("settings/Studio/Broken.json", R"({"delay": "soon"})");
        // What the program does before the game starts: read and check every template and record.
        templates.Get("templates/Crate.json", report);
        // This read fails because of the Lock in it. The failure goes into the report, and the
        // template is later missing from the library.
        templates.Get("templates/Safe.json", report);
        records.Load<Tuning>("configs/Tuning.json");
        // Has to happen before the first frame, since Spawner reaches the content through its
        // engine in Start.
        engine.SetContent(&content);

        Scene& level = engine.Scenes().CreateScene("Level", 1);
        yard = &level.CreateNode("Yard");
        // An offset and a turn on the parent make a local pose differ from a world pose, so mixing
        // them up would fail the test.
        yard->SetPose({10, 0, 0}, Quaternions::Euler(0, 90, 0));
    }

    zm::test::TempDir dir;
    // From here on the order of the members matters: the root needs dir, records and templates
    // need the root and the layers, templates takes the records, and content needs the scenes of
    // the engine.
    ContentRoot root{dir.Path()};
    ContentReport report;
    LayerNames layers{{"Default"}};
    ComponentRegistry registry;
    RecordStore records{root, report, layers};
    TemplateLibrary templates{root, registry, layers, &records};
    Engine engine;
    RuntimeContent content{engine.Scenes(), templates, records};
    Node* yard = nullptr;
};

TEST_F(RuntimeContentTest, GameCodeInstancesATemplateByReferenceUnderAParentAtAPose) {
    // The fields are set after the component is added, which is early enough because Start first
    // runs in the frame below.
    Spawner& spawner = yard->CreateChild("Spawner").AddComponent<Spawner>();
    spawner.prefab = TemplateRef{"templates/Crate.json"};
    spawner.parent = yard;
    engine.RunFrame(1.0f / 60.0f);

    ASSERT_EQ(spawner.error, "");
    // Stops the test here if nothing was placed, as the next line dereferences the handle.
    ASSERT_TRUE(spawner.spawned);
    Node& crate = *spawner.spawned;
    EXPECT_EQ(crate.Parent(), yard);
    EXPECT_TRUE(test::Near(crate.Position(), {10, 0, 5}));
    EXPECT_TRUE(test::SameRotation(crate.Rotation(), Quaternions::Euler(0, 180, 0)));
    EXPECT_NE(crate.Find("Lid"), nullptr);
    // The copy woke up with the authored size and cells of its own; the template stays inert.
    const Board& board = *crate.GetComponent<Board>();
    ASSERT_NE(board.cells, nullptr);
    EXPECT_EQ(board.cells->size(), 4u);
    // The template itself never woke, so its Board has the authored size but no cells.
    EXPECT_EQ(templates.Find("templates/Crate.json")->GetComponent<Board>()->cells, nullptr);

    // Without a pose the copy keeps the template root's local pose under the parent.
    ContentResult<Node&> second = content.Instantiate(TemplateRef{"templates/Crate.json"}, yard);
    ASSERT_TRUE(second) << second.Error();
    // The 0.5 is the height written for the root in Crate.json. It is a local position, so the
    // yard's own offset of 10 does not show in it.
    EXPECT_TRUE(test::Near(second->LocalPosition(), {0, 0.5f, 0}));
    EXPECT_NE(second->GetComponent<Board>()->cells, board.cells);

    ASSERT_NE(content.Records().Find<Tuning>("configs/Tuning.json"), nullptr);
    EXPECT_EQ(content.Records().Find<Tuning>("configs/Tuning.json")->lives, 3);
}

TEST_F(RuntimeContentTest, TemplatesThatCannotBeInstancedComeBackAsErrors) {
    const struct {
        std::string path;
        std::string error;
    } cases[] = {
        {"", "no template given"},
        {"templates/Barrel.json", R"(no template "templates/Barrel.json" among the checked content)"},
        // Read, but reported at the start: a component in it cannot be copied.
        {"templates/Safe.json", R"(no template "templates/Safe.json" among the checked content)"},
    };
    // An instance without a parent would become a root and one under the yard a child. Both counts
    // are checked after the loop, so a failed call that leaves a node behind is noticed.
    const std::size_t rootsBefore = engine.Scenes().ActiveScene()->RootCount();
    for (const auto& c : cases) {
        // The quaternion takes w first, so this is no rotation.
        ContentResult<Node&> placed =
            content.Instantiate(TemplateRef{c.path}, {1, 2, 3}, glm::quat(1, 0, 0, 0));
        EXPECT_FALSE(placed) << c.path;
        EXPECT_EQ(placed.Error(), c.error);
        ContentResult<Node&> underYard = content.Instantiate(TemplateRef{c.path}, yard);
        EXPECT_FALSE(underYard) << c.path;
        EXPECT_EQ(underYard.Error(), c.error);
    }
    EXPECT_EQ(engine.Scenes().ActiveScene()->RootCount(), rootsBefore);
    EXPECT_EQ(yard->ChildCount(), 0u);
}

TEST_F(RuntimeContentTest, ReadsSettingsAssetsByNameAndReturnsTheirProblems) {
    // The name is completed to a file: "Studio/Pacing" is read from settings/Studio/Pacing.json.
    // The value 30 must come from there, as the default is 20.
    ContentResult<Pacing> pacing = content.LoadSettings<Pacing>("Studio/Pacing");
    ASSERT_TRUE(pacing) << pacing.Error();
    EXPECT_FLOAT_EQ(pacing->delay, 30.0f);

    // The first two names lead to a file, and the error starts with its path. The last two are
    // refused as names, and the error quotes the name instead.
    const struct {
        std::string name;
        std::string error;
    } cases[] = {
        {"Studio/Missing", "content/settings/Studio/Missing.json: file not found"},
        {"Studio/Broken", R"(content/settings/Studio/Broken.json: delay: expected a number, got "soon")"},
        {"../Studio/Pacing", R"("../Studio/Pacing" is not the name of a settings asset)"},
        {"", R"("" is not the name of a settings asset)"},
    };
    for (const auto& c : cases) {
        ContentResult<Pacing> failed = content.LoadSettings<Pacing>(c.name);
        EXPECT_FALSE(failed) << c.name;
        EXPECT_EQ(failed.Error(), c.error);
    }
}

}  // namespace
}  // namespace engine
