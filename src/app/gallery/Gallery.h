#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/gallery/GalleryCatalog.h"
#include "app/gallery/GalleryExhibits.h"
#include "app/gallery/GalleryLayout.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace engine {
class Camera;
class ContentReport;
class Engine;
class Scene;
class TemplateLibrary;
}  // namespace engine

namespace Tarnwick {
class WeaponsDataContainer;
}

namespace app {

class GalleryView;

// The art review (zombie-merge --gallery): instead of the game, a scene that shows every template
// of the content folder at a glance, in labelled sections on portrait pages. Models turn slowly on
// turntables, effects play over and over, and the board icons are drawn as the interface draws
// them. Every page is built (so the scene always holds every template); the cameras of the pages
// shown share the screen between them, side by side.
//
// One way through: the catalog sorts the files into sections, the layout puts them on pages, the
// exhibits copy and measure what each cell shows, and each page then gets its camera, its canvas
// and its cells.
class Gallery {
public:
    static constexpr int kAllPages = 0;
    static constexpr std::string_view kSceneName = "Gallery";

    // templatePaths: content paths of every template file. weapons: the weapon chain, which orders
    // and names the weapons and supplies the board icons; may be null.
    Gallery(engine::TemplateLibrary& templates, engine::ContentReport& report,
            std::vector<std::string> templatePaths, const Tarnwick::WeaponsDataContainer* weapons);

    int PageCount() const { return static_cast<int>(_pages.size()); }

    // page: 1 to PageCount(), or kAllPages. The scene becomes the active one.
    engine::Scene& Build(engine::Engine& engine, int page, const glm::ivec2& screenSize);

    // For the state dump: the page shown, the page count, the templates and sprites whose cells are
    // in the scene, page by page, how many of the effects have a copy playing right now, and the
    // models whose animator is playing.
    nlohmann::ordered_json State() const;

private:
    struct Shown {
        const GalleryEntry* entry;
        engine::Handle<engine::Node> cell;
    };

    std::unique_ptr<engine::Node> BuildPage(int pageIndex, std::vector<GalleryExhibit> exhibits,
                                            const GalleryView& view, engine::Camera& camera);

    engine::TemplateLibrary& _templates;
    engine::ContentReport& _report;
    std::vector<GallerySection> _sections;
    std::vector<GalleryPage> _pages;
    std::vector<Shown> _shown;
    int _page = 1;
};

}  // namespace app
