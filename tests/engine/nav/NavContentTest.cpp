// What content says about navigation: a level's surface and the agents of templates, read with
// their fields checked, and agents copied with their templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/LayerNames.h"
#include "engine/content/ReferenceChecker.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/scene/Node.h"
#include "support/TempDir.h"

namespace engine {
namespace {

// Loads navigation components through the same loader, registry and template library as other
// content, without an engine or a running scene. What is checked is therefore only what the fields
// hold after reading or copying.
class NavContentTest : public ::testing::Test {
protected:
    NavContentTest() {
        registry.Register<NavMeshSurface>();
        registry.Register<NavMeshAgent>();
    }

    // Writes the file and loads it in one step. The report is a member, so its lines are still
    // there to check after the call.
    SceneFile Load(const std::string& path, const std::string& text) {
        dir.Write(path, text);
        return SceneLoader(root, registry, layers, {nullptr, &templates, &references}).Load(path, report);
    }

    zm::test::TempDir dir;
    ContentRoot root{dir.Path()};
    ContentReport report;
    // "Ground" is the second name and so layer 1, which is why the mask below contains 1 and not
    // 0.
    LayerNames layers{{"Default", "Ground"}};
    ComponentRegistry registry;
    ReferenceChecker references{root};
    TemplateLibrary templates{root, registry, layers, nullptr, &references};
};

TEST_F(NavContentTest, ASurfaceReadsItsWalkableLayersAndItsGrid) {
    const SceneFile scene = Load("scenes/Level.json", R"({"name": "Level", "nodes": [{"name": "Environment",
        "components": [{"type": "NavMeshSurface",
                        "fields": {"walkableLayers": ["Ground"], "agentRadius": 0.3, "cellSize": 0.2}}]}]})");
    ASSERT_EQ(report.Lines(), std::vector<std::string>{});
    const auto& surface = *scene.Roots.at(0)->GetComponent<NavMeshSurface>();
    EXPECT_TRUE(surface.walkableLayers.Contains(1));
    EXPECT_FALSE(surface.walkableLayers.Contains(0));
    EXPECT_FLOAT_EQ(surface.Settings().agentRadius, 0.3f);
    EXPECT_FLOAT_EQ(surface.Settings().cellSize, 0.2f);
    // The file does not give a height, so this is the default of the component.
    EXPECT_FLOAT_EQ(surface.Settings().agentHeight, 1.8f);
}

TEST_F(NavContentTest, OutOfRangeFieldsAreErrorsNamingTheField) {
    // The surface leaves out walkableLayers altogether, which is an error of its own. With the two
    // bad values here and three on the agent, one load must report six problems instead of
    // stopping at the first.
    Load("scenes/Level.json", R"({"name": "Level", "nodes": [
        {"name": "Environment", "components": [{"type": "NavMeshSurface",
            "fields": {"cellSize": 0, "agentMaxSlope": 90}}]},
        {"name": "Zombie", "components": [{"type": "NavMeshAgent",
            "fields": {"radius": 1.5, "speed": -1, "stoppingDistance": -0.5}}]}]})");
    const std::vector<std::string> lines = report.Lines();
    // Listed in the order of the report: the surface's fields first, then the agent's, as the
    // nodes stand in the file.
    const std::vector<std::string> expected = {"walkableLayers", "cellSize", "agentMaxSlope",
                                               "radius",         "speed",    "stoppingDistance"};
    // Has to end the test on a mismatch, because the loop uses the indexes of expected on lines.
    ASSERT_EQ(lines.size(), expected.size()) << report.ToString();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NE(lines[i].find(expected[i]), std::string::npos) << lines[i];
        EXPECT_TRUE(lines[i].starts_with("content/scenes/Level.json: ")) << lines[i];
    }
}

TEST_F(NavContentTest, AnAgentInATemplateIsCopiedWithItsFields) {
    dir.Write("templates/Zombie.json", R"({"name": "Zombie", "nodes": [{"name": "Zombie",
        "components": [{"type": "NavMeshAgent", "fields": {"speed": 1.5, "angularSpeed": 120}}]}]})");
    // The root is null when the template could not be read, so it is checked before it is cloned.
    const Node* zombie = templates.Get("templates/Zombie.json", report).root;
    ASSERT_NE(zombie, nullptr) << report.ToString();
    // The clone is owned here and belongs to no scene. The agent pointer below is valid only as
    // long as this copy lives.
    const std::unique_ptr<Node> copy = zombie->CloneTree();
    const auto* agent = copy->GetComponent<NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_FLOAT_EQ(agent->speed, 1.5f);
    EXPECT_FLOAT_EQ(agent->angularSpeed, 120.0f);
    // Nothing has woken the copy, and there is no mesh it could have joined.
    EXPECT_FALSE(agent->IsOnNavMesh());
}

}  // namespace
}  // namespace engine
