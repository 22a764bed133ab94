/*
 * Lays out templates and sprites as pages of labelled cells in a scene of their own, and reports
 * what became of them as JSON. The constructor fixes the sections and pages; Build then collects
 * the exhibits and gives every page a camera and a root node, whether or not it is on screen.
 * BuildPage records the cells in _shown, which State reads later, so State covers the hidden pages
 * too.
 */
#include "app/gallery/Gallery.h"

#include <fmt/format.h>

#include "app/gallery/EffectLoop.h"
#include "app/gallery/GalleryCanvas.h"
#include "app/gallery/GalleryCells.h"
#include "app/gallery/GalleryView.h"
#include "engine/anim/Animator.h"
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

// Hands the camera back through `camera` as well as inside the returned node. The node owns it, so
// the pointer stays usable after the node moves into the scene.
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
    // A negative index marks a page that is not on screen. Its camera is still created and posed,
    // because the page's canvas needs one, but it is disabled.
    if (shownIndex < 0) {
        camera->SetEnabled(false);
        return node;
    }
    // The shown pages stand side by side at full height. With three of them, the second gets a
    // viewport from x = 1/3, 1/3 wide, and depth 1.
    const float share = 1.0f / static_cast<float>(shownCount);
    camera->viewport = {share * static_cast<float>(shownIndex), 0.0f, share, 1.0f};
    camera->depth = static_cast<float>(shownIndex);
    return node;
}

}  // namespace

Gallery::Gallery(engine::TemplateLibrary& templates, engine::ContentReport& report,
                 std::vector<std::string> templatePaths, const Tarnwick::WeaponsDataContainer* weapons)
    : _templates(templates),
      _report(report),
      _sections(GalleryCatalog::Build(std::move(templatePaths), weapons)),
      _pages(GalleryLayout::Paginate(_sections)) {}

engine::Scene& Gallery::Build(engine::Engine& engine, int page, const glm::ivec2& screenSize) {
    _page = page;
    // BuildPage only appends, so without this a second Build would keep the cells of the first.
    _shown.clear();
    const int shownCount = page == kAllPages ? PageCount() : 1;
    // The aspect of one page's strip, not of the screen: 1920 x 1080 gives about 1.78 for a single
    // page and about 0.59 when three share the width.
    const float aspect = static_cast<float>(screenSize.x) / static_cast<float>(shownCount * screenSize.y);
    std::vector<std::vector<GalleryExhibit>> exhibits =
        GalleryExhibits::Collect(_sections, _pages, _templates, _report, GalleryView(0, aspect));

    engine::Scene& scene = engine.Scenes().CreateScene(std::string(kSceneName), 0);
    engine.Scenes().SetActiveScene(scene);
    scene.AddRoot(Lighting());
    for (int index = 0; index < PageCount(); ++index) {
        // `page` counts from 1 and `index` from 0. With three pages, page 2 gives -1, 0, -1, and
        // all pages give 0, 1, 2. Any other number outside 1 to PageCount() matches no page and
        // leaves every camera disabled.
        const int shownIndex = page == kAllPages ? index : (index + 1 == page ? 0 : -1);
        const GalleryView view(index, aspect);
        engine::Camera* camera = nullptr;
        scene.AddRoot(PageCamera(view, index + 1, shownIndex, shownCount, camera));
        // Must follow PageCamera, which fills in `camera`; until then it is null.
        scene.AddRoot(BuildPage(index, std::move(exhibits[static_cast<std::size_t>(index)]), view, *camera));
    }
    return scene;
}

// Each cell once, in order: its icon or its world content, and its label.
std::unique_ptr<engine::Node> Gallery::BuildPage(int pageIndex, std::vector<GalleryExhibit> exhibits,
                                                 const GalleryView& view, engine::Camera& camera) {
    auto root = std::make_unique<engine::Node>(fmt::format("Page {}", pageIndex + 1));
    GalleryCanvas canvas(*root, pageIndex + 1, PageCount(), camera);
    for (const GalleryHeading& heading : _pages[static_cast<std::size_t>(pageIndex)].headings) {
        canvas.Heading(heading);
    }
    for (GalleryExhibit& exhibit : exhibits) {
        // The entry is kept by pointer in _shown and read again in State, so it must outlive both
        // the exhibit and this call.
        const GalleryEntry& entry = *exhibit.entry;
        // A copy, because the exhibit may be moved from below while the label still needs its
        // area.
        const engine::Rect area = exhibit.area;
        if (exhibit.kind == GalleryExhibit::Kind::Icon) {
            _shown.push_back({&entry, &canvas.Icon(entry, area)});
        } else if (exhibit.kind != GalleryExhibit::Kind::Missing) {
            std::unique_ptr<engine::Node> cell = GalleryCells::Build(std::move(exhibit), view);
            // The pointer is taken before the cell is handed to the root, as the move leaves
            // `cell` null.
            _shown.push_back({&entry, cell.get()});
            root->AdoptChild(std::move(cell));
        }
        // A missing exhibit still gets its label, but it has no entry in _shown and so does not
        // appear in State.
        canvas.Label(entry, area);
    }
    return root;
}

nlohmann::ordered_json Gallery::State() const {
    nlohmann::ordered_json state;
    // `page` is the text "all" or a number, so a reader has to accept both types.
    if (_page == kAllPages) {
        state["page"] = "all";
    } else {
        state["page"] = _page;
    }
    state["pages"] = PageCount();
    nlohmann::ordered_json templates = nlohmann::ordered_json::array();
    nlohmann::ordered_json sprites = nlohmann::ordered_json::array();
    nlohmann::ordered_json animated = nlohmann::ordered_json::array();
    int effects = 0;
    int playing = 0;
    for (const Shown& shown : _shown) {
        if (!shown.cell) {
            continue;
        }
        // An entry without a template path is a sprite. It is listed by its sprite path and skips
        // the animator and effect tests.
        if (shown.entry->templatePath.empty()) {
            sprites.push_back(shown.entry->spritePath);
            continue;
        }
        templates.push_back(shown.entry->templatePath);
        // Looks at one animator per cell; the template is listed only if that one is playing now.
        if (const auto* animator = shown.cell->GetComponentInChildren<engine::Animator>(true);
            animator != nullptr && animator->IsPlaying()) {
            animated.push_back(shown.entry->templatePath);
        }
        if (const EffectLoop* loop = shown.cell->GetComponentInChildren<EffectLoop>(true)) {
            ++effects;
            // Current() is null between a copy that removed itself and the next, so
            // `effectsPlaying` can drop below `effects` while the loops run normally.
            playing += loop->Current() != nullptr ? 1 : 0;
        }
    }
    state["templates"] = std::move(templates);
    state["sprites"] = std::move(sprites);
    state["effects"] = effects;
    state["effectsPlaying"] = playing;
    state["animated"] = std::move(animated);
    return state;
}

}  // namespace app
