/*
 * Lays the game's templates and sprites out on pages and builds them into one scene, each page
 * with its own camera. The constructor sorts the content into sections and pages; Build then works
 * out the shared scales, and for each page makes the camera first and the page after it, because
 * the page's canvas needs that camera. Cells come from the canvas as icons or from BuildCell as
 * models and looping effects. Each one placed is noted in _shown, which State later reads to
 * report what is on view.
 */
#include "app/Gallery.h"

#include <fmt/format.h>
#include <algorithm>
#include <limits>

#include "app/EffectLoop.h"
#include "app/GalleryCanvas.h"
#include "app/GalleryCells.h"
#include "app/GalleryCopy.h"
#include "app/GalleryView.h"
#include "app/GameContent.h"
#include "engine/math/Quaternions.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Engine.h"

namespace app {

namespace {

const engine::Color kBackground{0.87f, 0.91f, 0.95f, 1.0f};
constexpr float kNearPlane = 1.0f;
constexpr float kFarPlane = 60.0f;

// The sun over the camera's left shoulder. Without shadows: the renderer fits its one shadow map to
// the first camera, and every page should look alike, whichever camera draws it.
std::unique_ptr<engine::Node> Lighting() {
    auto lighting = std::make_unique<engine::Node>("Lighting");
    lighting->SetLocalRotation(engine::Quaternions::Euler(40.0f, 25.0f, 0.0f));
    engine::Light& sun = lighting->AddComponent<engine::Light>();
    sun.color = {1.0f, 0.97f, 0.9f, 1.0f};
    sun.shadows = false;
    engine::RenderSettings& settings = lighting->AddComponent<engine::RenderSettings>();
    settings.ambientColor = {0.56f, 0.6f, 0.68f, 1.0f};
    settings.fog = false;
    return lighting;
}

// The camera is handed back through the last parameter, set on both paths, because the page's
// canvas needs it. A negative shownIndex means the page is not on screen: its camera exists but is
// switched off. Otherwise the page gets an equal upright strip, so with three pages the second
// starts at 1/3 of the width and is 1/3 wide.
std::unique_ptr<engine::Node> PageCamera(const GalleryView& view, int pageNumber, int shownIndex,
                                         int shownCount, engine::Camera*& camera) {
    auto node = std::make_unique<engine::Node>(fmt::format("Camera {}", pageNumber));
    node->SetLocalPose(view.Eye(), view.Rotation());
    camera = &node->AddComponent<engine::Camera>();
    camera->fieldOfView = GalleryView::kFieldOfView;
    camera->nearClipPlane = kNearPlane;
    camera->farClipPlane = kFarPlane;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = kBackground;
    if (shownIndex < 0) {
        camera->SetEnabled(false);
        return node;
    }
    const float share = 1.0f / static_cast<float>(shownCount);
    camera->viewport = {share * static_cast<float>(shownIndex), 0.0f, share, 1.0f};
    camera->depth = static_cast<float>(shownIndex);
    return node;
}

// A model copy with its root's place cleared: the cell places it.
GalleryCopy::Copy ModelCopy(const engine::Node& original) {
    GalleryCopy::Copy copy = GalleryCopy::Of(original);
    copy.root->SetLocalPose(glm::vec3(0.0f), engine::Quaternions::kIdentity);
    return copy;
}

}  // namespace

Gallery::Gallery(GameContent& content) : _templates(content.Templates()), _report(content.Report()) {
    const Tarnwick::WeaponsDataContainer* weapons = content.Data().Configs().WeaponsDataContainer.Get();
    _sections =
        GalleryCatalog::Build(content.Root().ListFiles(GameContent::kTemplatesFolder, ".json"), weapons);
    // The cells made here hold indices into _sections, so the sections must be complete first and
    // keep their order afterwards.
    _pages = GalleryLayout::Paginate(_sections);
}

engine::Scene& Gallery::Build(engine::Engine& engine, int page, const glm::ivec2& screenSize) {
    _page = page;
    // BuildPage only appends, so entries from an earlier Build would otherwise stay in State's
    // report.
    _shown.clear();
    const int shownCount = page == kAllPages ? PageCount() : 1;
    // The aspect of one page's strip, not of the screen: three pages side by side on 1920 x 1080
    // give 1920 / 3240, about 0.59.
    const float aspect = static_cast<float>(screenSize.x) / static_cast<float>(shownCount * screenSize.y);
    const std::vector<float> scales = SharedScales(GalleryView(0, aspect));

    engine::Scene& scene = engine.Scenes().CreateScene(std::string(kSceneName), 0);
    engine.Scenes().SetActiveScene(scene);
    scene.AddRoot(Lighting());
    for (int index = 0; index < PageCount(); ++index) {
        // Page numbers start at 1 and indices at 0. With page 2 chosen, index 1 becomes 0, the
        // sole strip, and the others become -1. Pages off screen are built all the same, so _shown
        // covers every page.
        const int shownIndex = page == kAllPages ? index : (index + 1 == page ? 0 : -1);
        const GalleryView view(index, aspect);
        engine::Camera* camera = nullptr;
        scene.AddRoot(PageCamera(view, index + 1, shownIndex, shownCount, camera));
        scene.AddRoot(BuildPage(_pages[static_cast<std::size_t>(index)], index + 1, view, scales, *camera));
    }
    return scene;
}

std::vector<float> Gallery::SharedScales(const GalleryView& view) {
    std::vector<float> scales(_sections.size(), std::numeric_limits<float>::max());
    for (const GalleryPage& page : _pages) {
        for (const GalleryCell& cell : page.cells) {
            const GallerySection& section = _sections[cell.section];
            const engine::Node* original = Original(section.entries[cell.entry]);
            if (!section.sharedScale || original == nullptr || GalleryCopy::HasEffects(*original)) {
                continue;
            }
            const GalleryCopy::Copy copy = ModelCopy(*original);
            if (copy.standIns) {
                continue;
            }
            const glm::vec2 size = view.WorldSize(GalleryLayout::PictureArea(cell.area).Size());
            const float fit = GalleryCells::FitScale(GalleryCopy::MeshBounds(*copy.root), size);
            scales[cell.section] = std::min(scales[cell.section], fit);
        }
    }
    return scales;
}

std::unique_ptr<engine::Node> Gallery::BuildPage(const GalleryPage& page, int pageNumber,
                                                 const GalleryView& view, const std::vector<float>& scales,
                                                 engine::Camera& camera) {
    auto root = std::make_unique<engine::Node>(fmt::format("Page {}", pageNumber));
    std::vector<engine::Node*> icons;
    // The canvas fills icons with one place per cell, in cell order. A null place means the canvas
    // drew no icon and the cell has to be built below.
    root->AdoptChild(GalleryCanvas::Build(page, _sections, pageNumber, PageCount(), camera, icons));
    for (std::size_t i = 0; i < page.cells.size(); ++i) {
        const GalleryCell& cell = page.cells[i];
        const GalleryEntry& entry = _sections[cell.section].entries[cell.entry];
        if (icons[i] != nullptr) {
            _shown.push_back({&entry, icons[i]});
            continue;
        }
        std::unique_ptr<engine::Node> shown = BuildCell(cell, view, scales[cell.section]);
        if (shown) {
            // Noted before the move, which would leave shown empty; the node itself stays at the
            // same address under its new parent.
            _shown.push_back({&entry, shown.get()});
            root->AdoptChild(std::move(shown));
        }
    }
    return root;
}

// Returns null when the entry has no template to show, and BuildPage then leaves the cell without
// a model.
std::unique_ptr<engine::Node> Gallery::BuildCell(const GalleryCell& cell, const GalleryView& view,
                                                 float sharedScale) {
    const GallerySection& section = _sections[cell.section];
    const GalleryEntry& entry = section.entries[cell.entry];
    const engine::Node* original = Original(entry);
    if (original == nullptr) {
        return nullptr;
    }
    const engine::Rect picture = GalleryLayout::PictureArea(cell.area);
    const glm::vec2 size = view.WorldSize(picture.Size());
    std::unique_ptr<engine::Node> shown;
    if (GalleryCopy::HasEffects(*original)) {
        // Square to the view, so that the panel behind the effect sits right behind it.
        shown = GalleryCells::Effect(*original, size);
        shown->SetLocalRotation(view.Rotation());
    } else {
        GalleryCopy::Copy copy = ModelCopy(*original);
        // Stand-ins keep their true size: grown to fill a cell, a hit zone would pass for a crate.
        float scale = copy.standIns ? 1.0f : sharedScale;
        if (!copy.standIns && !section.sharedScale) {
            scale = GalleryCells::FitScale(GalleryCopy::MeshBounds(*copy.root), size);
        }
        shown = GalleryCells::Model(std::move(copy.root), section, scale);
    }
    shown->SetName(entry.label);
    shown->SetLocalPosition(view.WorldPoint(picture.Center()));
    return shown;
}

// Null both for an entry without a template path and for a template the library could not supply.
// The node belongs to the library, so callers work on copies.
const engine::Node* Gallery::Original(const GalleryEntry& entry) {
    if (entry.templatePath.empty()) {
        return nullptr;
    }
    return _templates.Get(entry.templatePath, _report).root;
}

nlohmann::ordered_json Gallery::State() const {
    nlohmann::ordered_json state;
    if (_page == kAllPages) {
        state["page"] = "all";
    } else {
        state["page"] = _page;
    }
    state["pages"] = PageCount();
    nlohmann::ordered_json templates = nlohmann::ordered_json::array();
    nlohmann::ordered_json sprites = nlohmann::ordered_json::array();
    int effects = 0;
    int playing = 0;
    for (const Shown& shown : _shown) {
        if (!shown.cell) {
            continue;
        }
        if (shown.entry->templatePath.empty()) {
            sprites.push_back(shown.entry->spritePath);
            continue;
        }
        templates.push_back(shown.entry->templatePath);
        // An effect cell is known by the EffectLoop below it. Current() is null between a copy
        // that removed itself and the next play, so effectsPlaying can be lower than effects at a
        // given moment.
        if (const EffectLoop* loop = shown.cell->GetComponentInChildren<EffectLoop>(true)) {
            ++effects;
            playing += loop->Current() != nullptr ? 1 : 0;
        }
    }
    state["templates"] = std::move(templates);
    state["sprites"] = std::move(sprites);
    state["effects"] = effects;
    state["effectsPlaying"] = playing;
    return state;
}

}  // namespace app
