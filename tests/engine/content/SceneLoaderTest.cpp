/*
 * Loads scene files that place templates, and checks the node trees and the errors that come out.
 * Load builds a loader for one call around the fixture's registry, layers, template library and
 * reference checker, and the loader pulls in templates as the scene names them. Markers carry
 * references of several kinds, which must end up pointing at nodes and components of the finished
 * tree. Problems are gathered in the shared report with the file and the path inside it, and
 * loading goes on past them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/LayerNames.h"
#include "engine/content/ReferenceChecker.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/content/TemplateRef.h"
#include "support/TempDir.h"

namespace engine {
namespace {

// Has one field for each kind of value under test: plain values, a node, a component, a list of
// components and a template. In a file the handles are written as node paths, and a component
// handle also requires that the node has a component of that type.
class Marker : public Component {
public:
    int health = 10;
    bool armored = false;
    Handle<Node> target;
    Handle<Marker> buddy;
    std::vector<Handle<Marker>> squad;
    TemplateRef effect;

    static void DeclareFields(FieldList<Marker>& fields) {
        fields.Add("health", &Marker::health);
        fields.Add("armored", &Marker::armored);
        fields.Add("target", &Marker::target);
        fields.Add("buddy", &Marker::buddy);
        fields.Add("squad", &Marker::squad);
        fields.Add("effect", &Marker::effect);
    }
};

// Owns state and says nothing about copying it.
class Lock : public Component {
public:
    // The unique_ptr makes the type impossible to copy, which is allowed in a scene but not in a
    // template.
    std::unique_ptr<int> key;
};

class SceneLoaderTest : public ::testing::Test {
protected:
    SceneLoaderTest() {
        // Both types must be known before a file is loaded, or naming them gives the "unknown
        // component type" error.
        registry.Register<Marker>();
        registry.Register<Lock>();
    }

    void Write(const std::string& path, const std::string& text) { dir.Write(path, text); }
    // The loader lives for this call only. The library and the report belong to the fixture, so a
    // test can look at both after the load.
    SceneFile Load(const std::string& path) {
        return SceneLoader(root, registry, layers, {nullptr, &templates, &references}).Load(path, report);
    }

    zm::test::TempDir dir;
    ContentRoot root{dir.Path()};
    ContentReport report;
    // The place in the list is the layer number, so "Enemy" is 1, the value expected of the
    // instances.
    LayerNames layers{{"Default", "Enemy"}};
    ComponentRegistry registry;
    ReferenceChecker references{root};
    // Declared last because it takes the root, the registry, the layers and the reference checker
    // above it.
    TemplateLibrary templates{root, registry, layers, nullptr, &references};
};

// The target path starts at the name of the template's root. Instances get other names, so the
// reference has to follow the copied node and not the text "Zombie".
const char* const kZombie = R"({"name": "Zombie", "nodes": [{
    "name": "Zombie", "layer": "Enemy", "position": [0, 1, 0],
    "components": [{"type": "Marker", "fields": {"health": 30, "target": "Zombie/Body/Head"}}],
    "children": [{"name": "Body", "children": [{"name": "Head"}]}]}]})";

TEST_F(SceneLoaderTest, InstancesAreRenamedPlacedAndOverridden) {
    Write("templates/Zombie.json", kZombie);
    // Stage refers to "Zombie 1" and "Zombie 2", which are written after it and get those names
    // only as instances. Such references can be resolved only once the later nodes exist and are
    // renamed. A bare "Marker" under overrides means the component on the root of the template.
    Write("scenes/Level.json", R"({"name": "Level", "nodes": [
        {"name": "Stage", "components": [{"type": "Marker",
            "fields": {"target": "Stage/End", "buddy": "Zombie 2", "squad": ["Zombie 1", "Zombie 2"]}}],
         "children": [{"name": "End", "position": [5, 0, 0]}]},
        {"template": "templates/Zombie.json", "name": "Zombie 1", "position": [7, 0, 1]},
        {"template": "templates/Zombie.json", "name": "Zombie 2", "rotation": [0, 90, 0],
         "overrides": {"Marker": {"armored": true}}, "children": [{"name": "Hat"}]}]})");
    SceneFile scene = Load("scenes/Level.json");
    // An empty list is asked for instead of the absence of errors, so a warning fails the test as
    // well.
    ASSERT_EQ(report.Lines(), std::vector<std::string>{});
    // The roots keep the order of the file, and the indexes below rely on it.
    ASSERT_EQ(scene.Roots.size(), 3u);
    Node& first = *scene.Roots[1];
    Node& second = *scene.Roots[2];
    EXPECT_EQ(first.Name(), "Zombie 1");
    EXPECT_EQ(first.LocalPosition(), glm::vec3(7, 0, 1));
    EXPECT_EQ(second.LocalPosition(), glm::vec3(0, 1, 0));  // the template's own pose is kept
    EXPECT_EQ(first.Layer(), 1);
    EXPECT_FALSE(first.GetComponent<Marker>()->armored);
    // The override changed one field of one copy. The first instance stays unarmored, and health
    // keeps the template's 30 instead of the default 10.
    EXPECT_TRUE(second.GetComponent<Marker>()->armored);
    EXPECT_EQ(second.GetComponent<Marker>()->health, 30);
    // Children written at the instance are added to those of the template: "Body" is still found
    // below.
    EXPECT_NE(second.Find("Hat"), nullptr);
    // The template's reference into itself points into each copy.
    EXPECT_EQ(first.GetComponent<Marker>()->target.Get(), first.Find("Body/Head"));
    EXPECT_EQ(second.GetComponent<Marker>()->target.Get(), second.Find("Body/Head"));
    const Marker& stage = *scene.Roots[0]->GetComponent<Marker>();
    // Paths in a file begin with the root's name, while Find starts below the node it is called
    // on. "Stage/End" and Find("End") on Stage are thus the same node.
    EXPECT_EQ(stage.target.Get(), scene.Roots[0]->Find("End"));
    EXPECT_EQ(stage.buddy.Get(), second.GetComponent<Marker>());
    // Ends the test on a wrong count, so that the indexing below stays in range.
    ASSERT_EQ(stage.squad.size(), 2u);
    EXPECT_EQ(stage.squad[0].Get(), first.GetComponent<Marker>());
}

TEST_F(SceneLoaderTest, ReportsBrokenFilesWithFileAndPath) {
    Write("templates/Zombie.json", kZombie);
    // A template that places itself. Without a check, reading it would never end.
    Write("templates/Loop.json", R"({"nodes": [{"template": "templates/Loop.json"}]})");
    struct Case {
        std::string nodes;
        std::string expected;
    };
    // An override key is a node path, a colon and a component type. "Body/Arm:Marker" fails on the
    // path, since Body has no Arm, while "Body:Marker" finds the node but no such component on it.
    // The last case is reported against the template file, because the loop lies there and not in
    // the scene.
    const Case cases[] = {
        {R"([{"name": "A", "components": [{"type": "Gizmo"}]}])",
         "content/scenes/S.json: nodes[0].components[0].type: unknown component type \"Gizmo\""},
        {R"([{"name": "A", "components": [{"type": "Marker", "fields": {"health": "lots"}}]}])",
         "content/scenes/S.json: nodes[0].components[0].fields.health: expected an integer, got \"lots\""},
        {R"([{"name": "A", "components": [{"type": "Marker", "fields": {"target": "A/Nowhere"}}]}])",
         "content/scenes/S.json: nodes[0].components[0].fields.target: no node \"A/Nowhere\" in this file"},
        {R"([{"name": "A", "components": [{"type": "Marker", "fields": {"buddy": "B"}}]}, {"name": "B"}])",
         "content/scenes/S.json: nodes[0].components[0].fields.buddy: node \"B\" has no Marker"},
        {R"([{"name": "A", "layer": "Sky"}])",
         "content/scenes/S.json: nodes[0].layer: unknown layer \"Sky\""},
        {R"([{"template": "templates/Ghost.json"}])",
         "content/scenes/S.json: nodes[0].template: no template \"templates/Ghost.json\""},
        {R"([{"template": "templates/Zombie.json", "overrides": {"Body/Arm:Marker": {}}}])",
         "content/scenes/S.json: nodes[0].overrides.Body/Arm:Marker: the template has no node \"Body/Arm\""},
        {R"([{"template": "templates/Zombie.json", "overrides": {"Body:Marker": {}}}])",
         "content/scenes/S.json: nodes[0].overrides.Body:Marker: node \"Body\" of the template has no "
         "Marker"},
        {R"([{"name": "A", "components": [{"type": "Marker", "fields": {"effect": "templates/Boom.json"}}]}])",
         "content/scenes/S.json: nodes[0].components[0].fields.effect: no template \"templates/Boom.json\""},
        {R"([{"template": "templates/Loop.json"}])",
         "content/templates/Loop.json: nodes[0].template: the template \"templates/Loop.json\" contains an "
         "instance "
         "of itself"},
    };
    for (const Case& c : cases) {
        // Lines add up in a report, so each case starts with a new one. Otherwise a line from an
        // earlier case could satisfy a later one.
        report = ContentReport();
        // The same file is overwritten for each case, with only the node list changing.
        Write("scenes/S.json", R"({"nodes": )" + c.nodes + "}");
        Load("scenes/S.json");
        const std::vector<std::string> lines = report.Lines();
        // Looks for the expected line anywhere in the list, so a case may produce further lines
        // without failing.
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.expected), lines.end())
            << c.nodes << "\n got: " << report.ToString();
    }
}

TEST_F(SceneLoaderTest, AComponentThatCannotBeCopiedInATemplateIsReportedWithItsNode) {
    // The Lock sits on a child, so the check has to go through the whole tree of the template. The
    // message names the node by its path from the root.
    Write("templates/Safe.json", R"({"nodes": [{"name": "Safe", "components": [{"type": "Marker"}],
        "children": [{"name": "Door", "components": [{"type": "Lock"}]}]}]})");
    Write("scenes/Vault.json", R"({"nodes": [{"name": "Guard", "components": [{"type": "Lock"}]},
        {"template": "templates/Safe.json"}]})");
    SceneFile scene = Load("scenes/Vault.json");
    // The template's own error comes first, as it is read while the scene is loading. The scene
    // then adds one line at the place that wanted the instance.
    EXPECT_EQ(
        report.Lines(),
        (std::vector<std::string>{
            "content/templates/Safe.json: node \"Safe/Door\": component Lock cannot be copied, and a "
            "template is copied for every instance",
            "content/scenes/Vault.json: nodes[1].template: the template \"templates/Safe.json\" cannot be "
            "instanced: see its own errors"}));
    // A scene is never copied, so it may hold such a component itself.
    ASSERT_EQ(scene.Roots.size(), 1u);
    // The one root left is Guard; the instance that failed was dropped instead of leaving an empty
    // node.
    EXPECT_NE(scene.Roots[0]->GetComponent<Lock>(), nullptr);
    // The file exists and was read, yet a template with errors is not handed out.
    EXPECT_EQ(templates.Find("templates/Safe.json"), nullptr);
}

}  // namespace
}  // namespace engine
