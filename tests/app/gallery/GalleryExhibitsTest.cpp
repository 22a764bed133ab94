// What each cell of the gallery shows and at which scale, from template files on disk.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/gallery/GalleryExhibits.h"
#include "app/gallery/GalleryView.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentReport.h"
#include "engine/content/ContentRoot.h"
#include "engine/components/EngineComponents.h"
#include "engine/content/LayerNames.h"
#include "engine/content/TemplateLibrary.h"
#include "support/TempDir.h"

namespace app {
namespace {

// Writes a template whose root stands off the origin, at (3, 1, 0), so a test can tell whether the
// exhibit drops that offset. The scale goes on the child "Body" as raw JSON text such as "[1, 1,
// 1]", which leaves the root's own scale alone.
std::string Box(const std::string& name, const std::string& scale) {
    return R"({"name": ")" + name + R"(", "nodes": [{"name": ")" + name +
           R"(", "position": [3, 1, 0], "children": [{"name": "Body", "scale": )" + scale +
           R"(, "components": [{"type": "MeshRenderer", "fields": {"mesh": "Box"}}]}]}]})";
}

class GalleryExhibitsTest : public ::testing::Test {
protected:
    GalleryExhibitsTest() {
        engine::EngineComponents::Register(registry);
        // Characters share one scale; a tall thin one and a plain cube show whether they do.
        dir.Write("templates/enemies/Tall.json", Box("Tall", "[0.2, 4, 0.2]"));
        dir.Write("templates/enemies/Cube.json", Box("Cube", "[1, 1, 1]"));
        dir.Write("templates/enemies/Marker.json", R"({"name": "Marker", "nodes": [{"name": "Marker"}]})");
        dir.Write("templates/fx/Spark.json", R"({"name": "Spark", "nodes": [{"name": "Spark",
            "components": [{"type": "ParticleSystem", "fields": {"startSize": [0.1, 0.1]}}]}]})");
    }

    // Exhibits by template file stem, over one page-sized view.
    std::map<std::string, GalleryExhibit> Collect() {
        // Gone.json is listed here but never written to the directory, so it exercises the missing
        // template and the report line that goes with it.
        const std::vector<std::string> paths{"templates/enemies/Tall.json", "templates/enemies/Cube.json",
                                             "templates/enemies/Marker.json", "templates/fx/Spark.json",
                                             "templates/enemies/Gone.json"};
        // Kept in a member because the exhibits point into it through their entry and section. A
        // second call to Collect would replace the sections and leave the exhibits of the first
        // one dangling.
        sections = GalleryCatalog::Build(paths, nullptr);
        const std::vector<GalleryPage> pages = GalleryLayout::Paginate(sections);
        std::map<std::string, GalleryExhibit> byName;
        for (auto& page : GalleryExhibits::Collect(sections, pages, templates, report, view)) {
            for (GalleryExhibit& exhibit : page) {
                // The key can be read from the exhibit in the same call, since std::move is only a
                // cast and the move happens inside emplace. A repeated stem would be dropped
                // silently, so the stems in the list above have to differ.
                byName.emplace(GalleryCatalog::FileStem(exhibit.entry->templatePath), std::move(exhibit));
            }
        }
        return byName;
    }

    zm::test::TempDir dir;
    engine::ContentRoot root{dir.Path()};
    engine::ContentReport report;
    engine::LayerNames layers{{"Default"}};
    engine::ComponentRegistry registry;
    // Built from the three members above, so it has to stay below them. The registry is filled in
    // the constructor's body, after this line but before Collect asks for the first template.
    engine::TemplateLibrary templates{root, registry, layers};
    GalleryView view{0, GalleryLayout::kPageSize.x / GalleryLayout::kPageSize.y};
    std::vector<GallerySection> sections;
};

TEST_F(GalleryExhibitsTest, EachTemplateIsShownAsWhatItIs) {
    const std::map<std::string, GalleryExhibit> exhibits = Collect();
    ASSERT_EQ(exhibits.size(), 5u);

    const GalleryExhibit& cube = exhibits.at("Cube");
    EXPECT_EQ(cube.kind, GalleryExhibit::Kind::Model);
    ASSERT_NE(cube.model, nullptr);
    // The file puts the root at (3, 1, 0); only that offset is cleared, while the child keeps its
    // own scale.
    EXPECT_EQ(cube.model->LocalPosition(), glm::vec3(0.0f)) << "the cell places the model";
    EXPECT_EQ(cube.model->Find("Body")->LocalScale(), glm::vec3(1.0f));

    const GalleryExhibit& marker = exhibits.at("Marker");
    EXPECT_EQ(marker.kind, GalleryExhibit::Kind::Model);
    EXPECT_TRUE(marker.standIns);
    EXPECT_EQ(marker.scale, 1.0f) << "a stand-in keeps its true size, shared scale or not";

    const GalleryExhibit& spark = exhibits.at("Spark");
    EXPECT_EQ(spark.kind, GalleryExhibit::Kind::Effect);
    EXPECT_EQ(spark.model, nullptr) << "an effect is copied at every play, not once";
    // Compares addresses: the exhibit refers to the library's own node, and asking the library
    // again returns that same node.
    EXPECT_EQ(spark.effect, templates.Get("templates/fx/Spark.json", report).root);

    EXPECT_EQ(exhibits.at("Gone").kind, GalleryExhibit::Kind::Missing);
    EXPECT_FALSE(report.Lines().empty());
}

TEST_F(GalleryExhibitsTest, ASectionOfOneScaleTakesTheScaleAtWhichItsLargestModelFits) {
    const std::map<std::string, GalleryExhibit> exhibits = Collect();
    const GalleryExhibit& tall = exhibits.at("Tall");
    const GalleryExhibit& cube = exhibits.at("Cube");
    ASSERT_TRUE(tall.section->sharedScale);
    EXPECT_EQ(cube.scale, tall.scale);
    // The tall one fills its picture's height (90% of it); the cube, alone, would be larger.
    const float pictureHeight = view.WorldSize(GalleryLayout::PictureArea(tall.area).Size()).y;
    EXPECT_NEAR(tall.scale * tall.bounds.Size().y, 0.9f * pictureHeight, 1e-4f);
    // Both use the same mesh, 4 high against 1, so at one shared scale the cube gets a quarter of
    // the tall one's height: 0.9 / 4 = 0.225 of the picture, well under the half allowed here.
    EXPECT_LT(cube.scale * cube.bounds.Size().y, 0.5f * pictureHeight);
}

}  // namespace
}  // namespace app
