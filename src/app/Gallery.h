#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "app/GalleryCatalog.h"
#include "app/GalleryLayout.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace engine {
class Camera;
class ContentReport;
class Engine;
class Scene;
class TemplateLibrary;
}  // namespace engine

namespace app {

class GameContent;
class GalleryView;

// The art review (zombie-merge --gallery): instead of the game, a scene that shows every template
// of the content folder at a glance, in labelled sections on portrait pages. Models turn slowly on
// turntables, effects play over and over, and the board icons are drawn as the interface draws
// them. Every page is built (so the scene always holds every template); the cameras of the pages
// shown share the screen between them, side by side.
class Gallery {
public:
    static constexpr int kAllPages = 0;
    static constexpr std::string_view kSceneName = "Gallery";

    explicit Gallery(GameContent& content);

    int PageCount() const { return static_cast<int>(_pages.size()); }
    const std::vector<GallerySection>& Sections() const { return _sections; }
    const std::vector<GalleryPage>& Pages() const { return _pages; }

    // page: 1 to PageCount(), or kAllPages. The scene becomes the active one.
    engine::Scene& Build(engine::Engine& engine, int page, const glm::ivec2& screenSize);

    // For the state dump: the page shown, the page count, the templates and sprites whose cells are
    // in the scene, page by page, and how many of the effects have a copy playing right now.
    nlohmann::ordered_json State() const;

private:
    struct Shown {
        const GalleryEntry* entry;
        engine::Handle<engine::Node> cell;
    };

    // Sections with one scale for all: the largest scale at which every model of the section fits.
    std::vector<float> SharedScales(const GalleryView& view);
    std::unique_ptr<engine::Node> BuildPage(const GalleryPage& page, int pageNumber, const GalleryView& view,
                                            const std::vector<float>& scales, engine::Camera& camera);
    std::unique_ptr<engine::Node> BuildCell(const GalleryCell& cell, const GalleryView& view,
                                            float sharedScale);
    // The template's tree; null for a sprite (or a template that failed to load).
    const engine::Node* Original(const GalleryEntry& entry);

    engine::TemplateLibrary& _templates;
    engine::ContentReport& _report;
    std::vector<GallerySection> _sections;
    std::vector<GalleryPage> _pages;
    std::vector<Shown> _shown;
    int _page = 1;
};

}  // namespace app
