// Frame time of the window path under a software GL renderer: the first level with thirty zombie
// models on screen, the sun's shadows, particle effects, bullet trails, health bars and a HUD, at
// 540x960. Beside it, a bare instanced draw of as many triangles with the same lighting, which is
// about the least any renderer could spend on that picture; our frame is reported as a ratio to it.
// The two frames take turns, so that a change of load on a shared machine moves both alike.
// Run under a display (xvfb-run -a); docs/performance.md has the command and the figures.
#include <benchmark/benchmark.h>

#include "support/AllocationCount.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <thread>
#include <vector>

#include "app/GameComponents.h"
#include "engine/components/EngineComponents.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/LayerNames.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/TemplateLibrary.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Quaternions.h"
#include "engine/render/Camera.h"
#include "engine/render/GlFunctions.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/window/SdlWindow.h"

namespace {

using namespace engine;

// The window, the input's screen size and each Render call share this one value. The bare frame
// takes its size from the recorded game frame, so a change here moves both sides of the ratio.
constexpr glm::ivec2 kScreen{540, 960};
constexpr int kZombies = 30;
constexpr int kUiLayer = 6;
// Each frame advances the scene by this fixed step whatever the clock says, so a slow machine
// plays the same sequence of effects as a fast one.
constexpr float kFrameTime = 1.0f / 60.0f;
// BuildScene walks this list with i % 7, so of thirty zombies the first two skins appear five
// times and the other five appear four times.
const char* const kSkins[] = {"Walker_A", "Walker_B",  "Walker_C",  "Runner_A",
                              "Runner_B", "Armored_A", "Exploder_A"};

struct Timings {
    std::vector<double> milliseconds;
    // Sorts a copy, so the samples keep the order in which they were taken, and picks the nearest
    // rank without interpolating. With 600 samples a share of 0.5 gives 299.5 + 0.5, index 300,
    // and 0.99 gives 593.51, cut to index 593. An empty list yields 0.0.
    double Percentile(double share) const {
        std::vector<double> sorted = milliseconds;
        std::sort(sorted.begin(), sorted.end());
        const auto index = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
        return sorted.empty() ? 0.0 : sorted[index];
    }
};

constexpr const char* kLevel = "scenes/levels/Level01.json";

// The benchmark clears and refills both lists on each run and main reads them afterwards, so the
// printed figures are those of the last run.
Timings g_game;
Timings g_bare;
double g_gameAllocations = 0.0;
// What the program's start pays for drawing: the renderer made (shaders, font, sprites, the atlas on
// the GPU) and the first frame, which prepares whatever the driver prepares lazily.
struct Startup {
    double createMs = 0.0;
    double firstFrameMs = 0.0;
} g_startup;
// Counted once, in BuildBareFrame, from the last warm-up frame. The count sets the number of bare
// boxes, and a zero makes the bench report itself as not ready.
std::size_t g_triangles = 0;
std::size_t g_quads = 0;

// The look of a loaded tree without its game behaviour: nodes, transforms and the engine's
// renderers and lights only, so no game component runs without the game around it.
void CopyVisuals(const Node& from, Node& to) {
    to.SetLayer(from.Layer());
    // The source's own pose and scale overwrite whatever the target had. A caller that wants the
    // node elsewhere has to place it after the copy, or copy into a child and move the parent.
    to.SetLocalPose(from.LocalPosition(), from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    for (std::size_t i = 0; i < from.ComponentCount(); ++i) {
        const Component& component = from.ComponentAt(i);
        // Each kind of component to be kept needs its own branch here. A component that matches
        // none of them is dropped without a message.
        if (const auto* renderer = dynamic_cast<const MeshRenderer*>(&component)) {
            to.AddComponent<MeshRenderer>(*renderer);
        } else if (const auto* light = dynamic_cast<const Light*>(&component)) {
            to.AddComponent<Light>(*light);
        } else if (const auto* settings = dynamic_cast<const RenderSettings*>(&component)) {
            to.AddComponent<RenderSettings>(*settings);
        } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(&component)) {
            // A fight keeps its effects coming: each one replays as soon as it has played.
            ParticleSystem copy(*particles);
            copy.looping = true;
            copy.playOnAwake = true;
            copy.stopAction = ParticleStopAction::None;
            to.AddComponent<ParticleSystem>(copy);
        } else if (const auto* line = dynamic_cast<const LineRenderer*>(&component)) {
            to.AddComponent<LineRenderer>(*line);
        }
    }
    for (const auto& child : from.Children()) {
        // An inactive child is left out together with everything below it. Only children are
        // tested: the node a caller passes in is copied whatever its own flag says.
        if (child->ActiveSelf()) {
            CopyVisuals(*child, to.CreateChild(child->Name()));
        }
    }
}

// Hangs a world-space canvas over the head as a sibling of the model, so the model's own scale
// does not reach it. The bar's yaw of 90 degrees cancels the zombie's -90, which leaves it
// unrotated in the world.
void AddHealthbar(Node& zombie) {
    Node& root = zombie.CreateChild("Healthbar");
    root.SetLocalPosition({0.0f, 2.15f, 0.0f});
    root.SetLocalRotation(Quaternions::Euler(0.0f, 90.0f, 0.0f));
    // Brings interface units down to world size: 100 by 14 units become 0.9 by 0.126.
    root.SetLocalScale(glm::vec3(0.009f));
    root.AddComponent<RectTransform>().SetSizeDelta({100.0f, 14.0f});
    // The mode is set before the canvas wakes: a screen canvas would place its node on waking.
    Canvas canvas;
    canvas.renderMode = CanvasRenderMode::WorldSpace;
    root.AddComponent<Canvas>(canvas);
    Node& back = root.CreateChild("Background");
    RectTransform& backRect = back.AddComponent<RectTransform>();
    // Anchors on opposite corners with no extra size make the background cover the whole bar, so
    // it follows any change to the root's size.
    backRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    backRect.SetSizeDelta({0.0f, 0.0f});
    back.AddComponent<Image>().color = {0.1f, 0.1f, 0.1f, 0.8f};
    Node& fill = root.CreateChild("Fill");
    RectTransform& fillRect = fill.AddComponent<RectTransform>();
    fillRect.SetSizeDelta({-4.0f, -4.0f});
    fill.AddComponent<Image>().color = {0.85f, 0.2f, 0.2f, 1.0f};
    Slider& slider = root.AddComponent<Slider>();
    // The reference was taken before the Image joined the same node, so this relies on a
    // component's address staying put while its node gains others.
    slider.fillRect = &fillRect;
    slider.SetValue(0.7f);
}

void AddHud(Scene& scene, Camera& interfaceCamera) {
    Node& root = scene.CreateNode("HUD");
    root.SetLayer(kUiLayer);
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().SetWorldCamera(&interfaceCamera);
    // Both anchors are the same point, so the size delta is the element's full size and the
    // position is an offset from that point of the canvas. "Coins", for example, sits 200 units
    // left of and 90 below the top right corner.
    auto element = [&](const char* name, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) -> Node& {
        Node& node = root.CreateChild(name);
        RectTransform& rect = node.AddComponent<RectTransform>();
        rect.SetAnchors(anchor, anchor);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return node;
    };
    Node& label = element("Level", {0.5f, 1.0f}, {0.0f, -190.0f}, {520.0f, 150.0f});
    label.AddComponent<Image>().sprite = {"sprites/ui/LabelPlate"};
    label.AddComponent<Text>().text = "Level 1";
    Node& coins = element("Coins", {1.0f, 1.0f}, {-200.0f, -90.0f}, {300.0f, 90.0f});
    coins.AddComponent<Image>().color = {0.1f, 0.1f, 0.1f, 0.6f};
    Text& amount = coins.AddComponent<Text>();
    amount.text = "12.5K";
    amount.color = {1.0f, 0.85f, 0.2f, 1.0f};
    element("Aim", {0.5f, 0.5f}, {0.0f, 0.0f}, {60.0f, 60.0f}).AddComponent<Image>().color = {1.0f, 1.0f,
                                                                                              1.0f, 0.8f};
    for (int i = 0; i < 5; ++i) {
        // The offsets run -400, -200, 0, 200 and 400 about the bottom centre, which leaves 30
        // units between slots 170 wide.
        Node& slot = element("Slot", {0.5f, 0.0f}, {(i - 2) * 200.0f, 160.0f}, {170.0f, 170.0f});
        slot.AddComponent<Image>().color = {0.2f, 0.25f, 0.35f, 0.85f};
        slot.AddComponent<Text>().text = std::to_string(i + 1);
    }
}

// What a busy moment of a fight shows: hits on several zombies, two rising from the ground, an
// explosion, the muzzle flash and a spray of bullet trails; the effects are the game's own.
void AddEffects(Scene& scene, TemplateLibrary& templates, ContentReport& report) {
    struct Placement {
        const char* effect;
        glm::vec3 position;
    };
    // Most of these points lie on the zombie grid laid out in BuildScene: x 5 and z -2.5 is zombie
    // 0, x 9 and z 1.25 is zombie 8, x 25 and z -1.25 is zombie 26. If the grid moves, they have
    // to move with it.
    const Placement placements[] = {
        {"templates/fx/Hit.json", {5.0f, 1.3f, -2.5f}},
        {"templates/fx/Hit.json", {5.0f, 1.4f, 0.0f}},
        {"templates/fx/Hit.json", {9.0f, 1.2f, 1.25f}},
        {"templates/fx/HeadHit.json", {9.0f, 1.7f, -1.25f}},
        {"templates/fx/Hit.json", {13.0f, 1.3f, 0.0f}},
        {"templates/fx/Appear.json", {21.0f, 0.0f, 2.5f}},
        {"templates/fx/Appear.json", {25.0f, 0.0f, -1.25f}},
        {"templates/fx/ZombieExplosion.json", {17.0f, 0.5f, 1.0f}},
        {"templates/fx/muzzle/Rifle.json", {0.2f, 1.4f, 0.3f}},
    };
    for (const Placement& placement : placements) {
        const TemplateLibrary::Lookup effect = templates.Get(placement.effect, report);
        // A missing effect ends the whole function, trails included. Nothing is returned to say
        // so; BuildScene judges the outcome by the report alone.
        if (effect.root == nullptr) {
            return;
        }
        Node& node = scene.CreateNode(effect.root->Name());
        CopyVisuals(*effect.root, node);
        // Has to follow the copy, which would otherwise put the template's own position back.
        node.SetLocalPosition(placement.position);
    }
    const TemplateLibrary::Lookup trail = templates.Get("templates/fx/BulletTrail.json", report);
    // The template is tested in the loop condition, so without it no trail is made and the
    // function simply ends.
    for (int i = 0; trail.root != nullptr && i < 8; ++i) {
        Node& node = scene.CreateNode("Trail");
        CopyVisuals(*trail.root, node);
        if (auto* line = node.GetComponentInChildren<LineRenderer>()) {
            line->SetPosition(0, {0.3f, 1.4f, 0.3f});
            // The far ends fan out down the lane: the first trail stops at x 8 and z -2, the last
            // at x 29 and z 1, with z running through its four values twice.
            line->SetPosition(1,
                              {8.0f + static_cast<float>(i) * 3.0f, 1.2f, -2.0f + static_cast<float>(i % 4)});
        }
    }
}

// The window, the renderer and the scene, made once for both benchmarks.
class RenderBench {
public:
    // The first call builds everything and runs the warm-up frames, so it belongs outside any
    // timed loop. Later calls return the same object, even when its construction failed.
    static RenderBench& Get() {
        static RenderBench bench;
        return bench;
    }

    // The renderer doubles as the success flag, and the constructor drops it when a later step
    // fails. Neither kind of frame may be run while this is false, since both use the renderer
    // without testing it.
    bool Ready() const { return _renderer != nullptr; }
    const std::string& Problem() const { return _problem; }

    // The drawing and the buffer swap happen inside RunFrame, through the hook the constructor
    // adds to the render phase. The time therefore covers the engine's whole update as well as the
    // picture.
    double GameFrame() {
        const auto start = std::chrono::steady_clock::now();
        _engine.RunFrame(kFrameTime);
        return Finish(start);
    }

    // Allocations counted are those of the game frame alone.
    double GameFrame(std::size_t& allocations) {
        const std::size_t before = zm::test::AllocationCount();
        const double milliseconds = GameFrame();
        // Adds to the caller's running total instead of replacing it; the benchmark divides by the
        // number of frames at the end.
        allocations += zm::test::AllocationCount() - before;
        return milliseconds;
    }

    // Only submits the prepared frame and swaps: no scene is updated or gathered. It ends with the
    // same wait for GL as the game frame, so the two times are comparable.
    double BareFrame() {
        const auto start = std::chrono::steady_clock::now();
        _renderer->Draw(_bare);
        _window->SwapBuffers();
        return Finish(start);
    }

    // Reads the renderer's last frame, so a game frame must have been drawn first. It counts that
    // frame's triangles and then fills `_bare` with enough boxes to match, once; BareFrame draws
    // the same data every time.
    void BuildBareFrame() {
        const RenderFrame& game = _renderer->LastFrame();
        const GlMeshSet& meshes = _renderer->Meshes();
        g_triangles = 0;
        for (const CameraPass& pass : game.passes) {
            for (const BatchRange& range : {pass.opaque, pass.transparent}) {
                for (std::uint32_t i = 0; i < range.count; ++i) {
                    const MeshBatch& batch = game.batches[range.first + i];
                    // A batch counts once per instance at the detail level it was drawn with: 30
                    // instances of a 500-triangle mesh add 15,000. A batch that falls in the
                    // ranges of two passes is counted in both, as it is drawn in both.
                    g_triangles += batch.count * meshes.TriangleCount(batch.mesh, batch.detail);
                }
            }
        }
        g_quads = game.quads.size() / 4;
        _bare.Clear();
        _bare.screenSize = game.screenSize;
        _bare.lighting = game.lighting;
        // Must come after the lighting is copied, which would bring the game's setting back. The
        // lights stay the same, but the bare frame pays for no shadows.
        _bare.lighting.shadows = false;
        // Borrows the first camera's pass for its view; the lines below replace what it clears and
        // draws.
        CameraPass pass = game.passes.front();
        pass.clearFlags = CameraClearFlags::SolidColor;
        // The copied ranges refer to the game frame's quads, and `_bare` holds none, so they have
        // to be emptied.
        pass.worldQuads = pass.screenQuads = {};
        // Whole boxes only, so the bare frame may fall short by less than one box. At 12 triangles
        // a box, 100,007 triangles give 8,333 boxes, or 99,996 triangles.
        const std::size_t boxes = g_triangles / meshes.TriangleCount(PrimitiveMesh::Box);
        // The boxes stand on a grid over the part of the level the camera sees, as the level does.
        const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(boxes))));
        for (std::size_t i = 0; i < boxes; ++i) {
            const float x = 2.0f + 38.0f * static_cast<float>(i / columns) / static_cast<float>(columns);
            const float z = -6.0f + 12.0f * static_cast<float>(i % columns) / static_cast<float>(columns);
            MeshInstance instance;
            instance.model =
                glm::scale(glm::translate(glm::mat4(1.0f), {x, 0.4f, z}), glm::vec3(0.35f, 0.8f, 0.35f));
            // The scale differs between axes, so normals need the inverse transpose to stay
            // perpendicular to their faces. Here it is a diagonal of 1/0.35, 1/0.8 and 1/0.35, so
            // the results are not of unit length.
            const glm::mat3 normal = glm::inverseTranspose(glm::mat3(instance.model));
            instance.normal0 = glm::vec4(normal[0], 1.0f);
            instance.normal1 = glm::vec4(normal[1], 0.0f);
            instance.normal2 = glm::vec4(normal[2], 0.0f);
            instance.color = {0.5f, 0.6f, 0.4f, 1.0f};
            _bare.instances.push_back(instance);
        }
        // One batch covers all the instances from index 0, which is what keeps the bare side down
        // to a single instanced draw.
        _bare.batches.push_back({PrimitiveMesh::Box, MeshDetail::Full, 0, static_cast<std::uint32_t>(boxes)});
        pass.opaque = {0, 1};
        pass.transparent = {};
        // The pass is stored by copy, so its ranges have to be final by now.
        _bare.passes.push_back(pass);
    }

    std::string Description() const { return _window ? _window->Description() : std::string(); }

private:
    // Each step needs the one before it. A failure leaves the reason in `_problem` and no
    // renderer, and the object still exists so that the benchmark can report it.
    RenderBench() {
        const ContentRoot content(ZM_CONTENT_DIR);
        if (!content.Exists(kLevel)) {
            _problem = "no level to draw: " + content.FullPath(kLevel).string() + " is missing";
            return;
        }
        _window = SdlWindow::Open({kScreen, false, false, "Zombie Merge bench"}, _problem);
        if (!_window) {
            return;
        }
        ContentReport report;
        // The clock starts once the window is open, so opening it is not counted as part of making
        // the renderer.
        const auto created = std::chrono::steady_clock::now();
        _renderer = GlRenderer::Create(content, report, _problem);
        if (!_renderer) {
            return;
        }
        // Waits for the uploads the renderer has queued; without it the time would cover only
        // issuing the calls.
        gl::Finish();
        g_startup.createMs = Since(created);
        _engine.GetInput().SetScreenSize(kScreen);
        if (!BuildScene(content, report)) {
            _problem = "the scene is incomplete: " + report.ToString();
            _renderer.reset();
            return;
        }
        // Has to be in place before the first GameFrame, or that frame would draw nothing and
        // leave no frame to count. The hook keeps `this`, which holds because the one instance is
        // a static that never moves.
        _engine.AddPhaseHook(FramePhase::Render, [this] {
            _renderer->Render(_engine.Scenes(), kScreen);
            _window->SwapBuffers();
        });
        g_startup.firstFrameMs = GameFrame();
        // With the first frame this makes sixty, one second of scene time, so the effects are
        // under way when the last frame is taken as the model for the bare one.
        for (int i = 1; i < 60; ++i) {
            GameFrame();
        }
        BuildBareFrame();
        if (g_triangles == 0) {
            _problem = "the first frames drew no meshes";
            _renderer.reset();
        }
    }

    // False with the problems in `report` when any of the content is missing or broken.
    bool BuildScene(const ContentRoot& content, ContentReport& report) {
        ComponentRegistry registry;
        EngineComponents::Register(registry);
        Tarnwick::GameComponents::Register(registry);
        const LayerNames layers = LayerNames::Load(content, report);
        TemplateLibrary templates(content, registry, layers);
        // The registry, the library and the loader end with this function, so what stays in the
        // scene has to be copies, as CopyVisuals makes them.
        const SceneLoader loader(content, registry, layers, {nullptr, &templates, nullptr});
        Scene& scene = _engine.Scenes().CreateScene("Level01", 1);
        for (const auto& root : loader.Load(kLevel, report).Roots) {
            CopyVisuals(*root, scene.CreateNode(root->Name()));
        }
        for (int i = 0; i < kZombies; ++i) {
            const std::string path =
                std::string("templates/enemies/skins/") + kSkins[i % std::size(kSkins)] + ".json";
            const TemplateLibrary::Lookup skin = templates.Get(path, report);
            if (skin.root == nullptr) {
                return false;
            }
            Node& zombie = scene.CreateNode("Zombie");
            // The skin goes into a child because the copy overwrites its target's pose and scale.
            // The zombie node stays free for its place on the grid and for the health bar.
            CopyVisuals(*skin.root, zombie.CreateChild("Model"));
            // Six rows of five, by integer division and remainder: zombie 0 stands at x 5 and z
            // -2.5, zombie 29 at x 25 and z 2.5. Their yaw is opposite to the camera rig's, so
            // they face it.
            zombie.SetLocalPose(
                {5.0f + static_cast<float>(i / 5) * 4.0f, 0.0f, -2.5f + static_cast<float>(i % 5) * 1.25f},
                Quaternions::Euler(0.0f, -90.0f, 0.0f));
            AddHealthbar(zombie);
        }
        Node& rig = scene.CreateNode("CameraRig");
        rig.SetLocalPose({-3.2f, 2.1f, -0.7f}, Quaternions::Euler(8.0f, 90.0f, 0.0f));
        Camera& world = rig.CreateChild("WorldCamera").AddComponent<Camera>();
        world.nearClipPlane = 0.1f;
        world.farClipPlane = 300.0f;
        // The two cameras' masks are exact complements, so a layer is drawn by one camera or the
        // other and never by both.
        world.cullingMask = LayerMask{~(1u << kUiLayer)};
        Camera& interface = rig.CreateChild("UICamera").AddComponent<Camera>();
        // Clearing only the depth keeps the world's picture under the HUD, which works as long as
        // this camera draws after the world camera.
        interface.clearFlags = CameraClearFlags::Depth;
        interface.cullingMask = LayerMask{1u << kUiLayer};
        interface.depth = 1.0f;
        AddHud(scene, interface);
        AddEffects(scene, templates, report);
        // Covers everything loaded above, so an effect that AddEffects gave up on counts here if
        // it was reported as an error.
        return !report.HasErrors();
    }

    static double Since(std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    static double Finish(std::chrono::steady_clock::time_point start) {
        // The software renderer works behind the calls: a frame is done when GL says so.
        gl::Finish();
        return Since(start);
    }

    std::string _problem;
    // Declared before the renderer so that it is destroyed after it: the renderer's GL objects
    // need the window's context while they are released.
    std::unique_ptr<SdlWindow> _window;
    std::unique_ptr<GlRenderer> _renderer;
    Engine _engine;
    RenderFrame _bare;
};

void BM_GameAndBareFrames(benchmark::State& state) {
    RenderBench& bench = RenderBench::Get();
    if (!bench.Ready()) {
        // Returning here leaves both sample lists empty, which is how main learns that nothing was
        // timed.
        state.SkipWithError(bench.Problem().c_str());
        return;
    }
    g_game.milliseconds.clear();
    g_bare.milliseconds.clear();
    std::size_t allocations = 0;
    for (auto _ : state) {
        const double game = bench.GameFrame(allocations);
        g_game.milliseconds.push_back(game);
        g_bare.milliseconds.push_back(bench.BareFrame());
        // Manual time is given in seconds. Only the game frame is passed on, so the bare frame
        // does not enter the library's own time column.
        state.SetIterationTime(game / 1000.0);
    }
    g_gameAllocations = static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["game_median_ms"] = g_game.Percentile(0.5);
    state.counters["game_p99_ms"] = g_game.Percentile(0.99);
    state.counters["bare_median_ms"] = g_bare.Percentile(0.5);
    state.counters["bare_p99_ms"] = g_bare.Percentile(0.99);
    state.counters["allocations_per_frame"] = g_gameAllocations;
    state.counters["triangles"] = static_cast<double>(g_triangles);
    state.counters["renderer_create_ms"] = g_startup.createMs;
    state.counters["first_frame_ms"] = g_startup.firstFrameMs;
}

// The time column is the game frame's; the bare frame drawn after each one is in the counters.
BENCHMARK(BM_GameAndBareFrames)->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Also true when a command-line filter left the benchmark out. In that case the call to Get
    // below is the first one and builds the bench, and the problem it prints may be empty.
    if (g_game.milliseconds.empty() || g_bare.milliseconds.empty()) {
        std::fprintf(stderr, "bench_render: nothing was timed: %s\n", RenderBench::Get().Problem().c_str());
        return 1;
    }
    const double game = g_game.Percentile(0.5);
    const double bare = g_bare.Percentile(0.5);
    std::printf("\n%s, %u cores, %dx%d\n", RenderBench::Get().Description().c_str(),
                std::thread::hardware_concurrency(), kScreen.x, kScreen.y);
    std::printf("game frame:   median %.2f ms, p99 %.2f ms (%zu mesh triangles, %zu quads)\n", game,
                g_game.Percentile(0.99), g_triangles, g_quads);
    std::printf("bare draw:    median %.2f ms, p99 %.2f ms (the same triangles as instanced boxes)\n", bare,
                g_bare.Percentile(0.99));
    // The quotient of the two medians, not the median of per-frame ratios: 12 ms against 8 ms
    // prints 1.50.
    std::printf("ratio:        %.2f\n", game / bare);
    std::printf("allocations:  %.1f a game frame\n", g_gameAllocations);
    std::printf("start-up:     renderer made in %.1f ms, first frame %.1f ms\n", g_startup.createMs,
                g_startup.firstFrameMs);
    return 0;
}
