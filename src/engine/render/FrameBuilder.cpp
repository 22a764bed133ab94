/*
 * Gathers what the loaded scenes want drawn and turns it into flat arrays of instances, batches
 * and quads that passes refer to by range. Build fixes the order: collect, sort cameras, light,
 * shadow casters, one pass per camera, then the canvases that have no camera. The collected lists
 * hold raw pointers into the scenes, so they are good only while Build runs and are refilled on
 * the next call. The add functions append to the shared frame arrays and return the range they
 * filled, so one function's output must stay contiguous.
 */
#include "engine/render/FrameBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <initializer_list>

#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasBatcher.h"
#include "engine/render/EffectBatcher.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QuadWriter.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShadowProjection.h"
#include "engine/render/ViewFrustum.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

glm::vec3 Rgb(const Color& color) {
    return {color.R, color.G, color.B};
}

// The value indexes _meshRadii and, multiplied out, _buckets. Both have room for six meshes, so a
// new primitive needs both arrays enlarged.
std::size_t MeshIndex(PrimitiveMesh mesh) {
    return static_cast<std::size_t>(mesh);
}

// The first three columns are the node's axes in world space, and their lengths are its scales.
// Taking the largest keeps a bounding sphere big enough under uneven scaling: scales of 1, 3 and 2
// give 3.
float LargestAxisScale(const glm::mat4& model) {
    return std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                     glm::length(glm::vec3(model[2]))});
}

// Stable and allocation-free (std::stable_sort takes a buffer): for the few cameras and canvases.
template <class T, class Less>
void InsertionSort(std::vector<T>& items, Less less) {
    for (std::size_t i = 1; i < items.size(); ++i) {
        // An item moves left only while it is strictly less than its neighbour, so equal items
        // keep their order. The j > 0 test must come first, as it guards items[j - 1].
        for (std::size_t j = i; j > 0 && less(items[j], items[j - 1]); --j) {
            std::swap(items[j], items[j - 1]);
        }
    }
}

// Picks a renderer's mesh detail from the size its bounding sphere would have on screen.
class DetailChooser {
public:
    explicit DetailChooser(const Camera& camera) {
        const glm::mat4 cameraToWorld = glm::inverse(camera.WorldToCameraMatrix());
        _eye = glm::vec3(cameraToWorld[3]);
        _forward = -glm::vec3(cameraToWorld[2]);
        const float tanHalf = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
        // This is the size in pixels of one world unit at distance 1. At a height of 1080 and a
        // field of view of 60 degrees it is 540 / 0.577, about 935. The lower bound on the tangent
        // avoids dividing by zero at a tiny field of view.
        _pixelsPerUnitAtOne = camera.PixelRect().height * 0.5f / std::max(tanHalf, 1e-4f);
        _near = std::max(camera.nearClipPlane, 1e-3f);
    }

    // Distance is measured along the view direction, not straight to the eye. With 935 pixels per
    // unit, a radius of 0.5 covers about 47 pixels at distance 10 and gets Low, but 52 at distance
    // 9 and gets Full. Centres beside or behind the eye are clamped to the near distance, which
    // favours full detail.
    MeshDetail For(const glm::vec3& center, float radius) const {
        const float distance = std::max(glm::dot(center - _eye, _forward), _near);
        return radius * _pixelsPerUnitAtOne / distance >= FrameBuilder::kFullDetailPixels ? MeshDetail::Full
                                                                                          : MeshDetail::Low;
    }

private:
    glm::vec3 _eye;
    glm::vec3 _forward;
    float _pixelsPerUnitAtOne;
    float _near;
};

// Build fits the shadows to the first camera that passes this test; cameras that clear only depth,
// or nothing, are passed over.
bool DrawsWorld(const Camera& camera) {
    return camera.clearFlags == CameraClearFlags::Skybox || camera.clearFlags == CameraClearFlags::SolidColor;
}

// Searches the active scene root by root, and falls back to all scenes when there is no active
// scene or it holds no settings.
const RenderSettings* FindSettings(const SceneManager& scenes) {
    if (const Scene* active = scenes.ActiveScene()) {
        for (const auto& root : active->Roots()) {
            if (const auto* settings = root->GetComponentInChildren<RenderSettings>()) {
                return settings;
            }
        }
    }
    return scenes.FindObjectOfType<RenderSettings>();
}

}  // namespace

FrameBuilder::FrameBuilder(const std::array<float, 6>& meshRadii, int shadowMapSize)
    : _meshRadii(meshRadii), _shadowMapSize(shadowMapSize) {}

void FrameBuilder::Build(const SceneManager& scenes, const glm::ivec2& screenSize, DrawResources& resources,
                         RenderFrame& frame) {
    frame.Clear();
    frame.screenSize = screenSize;
    Collect(scenes);
    // Cameras of equal depth stay in the order they were collected, so their passes do not swap
    // between frames.
    InsertionSort(_cameras, [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    BuildLighting(scenes, frame);
    const auto shadowCamera =
        std::find_if(_cameras.begin(), _cameras.end(), [](const Camera* c) { return DrawsWorld(*c); });
    // One shadow projection serves the whole frame, fitted to the lowest-depth camera that draws
    // the world. Lighting must be built first, because it sets both this flag and the light
    // direction the fit uses.
    if (frame.lighting.shadows && shadowCamera != _cameras.end()) {
        BuildShadowCasters(**shadowCamera, frame);
    } else {
        // With no suitable camera no projection is computed, so the flag is cleared to keep it
        // from promising one.
        frame.lighting.shadows = false;
    }
    for (const Camera* camera : _cameras) {
        BuildPass(*camera, resources, frame);
    }
    // A null camera selects the screen canvases that are tied to no camera. They come after all
    // passes and belong to none.
    frame.overlayQuads = AddScreenCanvases(nullptr, resources, frame);
}

// --- collecting --------------------------------------------------------------------------------

void FrameBuilder::Collect(const SceneManager& scenes) {
    // Clearing a vector keeps its capacity, so refilling it with a similar scene needs no new
    // memory.
    _cameras.clear();
    _light = nullptr;
    _renderers.clear();
    _particles.clear();
    _lines.clear();
    _canvases.clear();
    _lightFromActiveScene = false;
    for (std::size_t s = 0; s < scenes.SceneCount(); ++s) {
        const Scene& scene = scenes.SceneAt(s);
        // CollectNode reads this flag when it meets a light, so it has to be set before the
        // scene's roots are walked.
        _collectingActiveScene = &scene == scenes.ActiveScene();
        for (const auto& root : scene.Roots()) {
            CollectNode(*root, false);
        }
    }
}

void FrameBuilder::CollectNode(const Node& node, bool insideCanvas) {
    // Returning here skips the children too. Nodes already marked for destruction are left out
    // even though they still exist.
    if (!node.ActiveInHierarchy() || node.IsDestroyRequested()) {
        return;
    }
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        const Component& component = node.ComponentAt(i);
        if (!component.IsActiveAndEnabled()) {
            continue;
        }
        if (const auto* renderer = dynamic_cast<const MeshRenderer*>(&component)) {
            AddRenderer(*renderer);
        } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(&component)) {
            _particles.push_back(particles);
        } else if (const auto* line = dynamic_cast<const LineRenderer*>(&component)) {
            _lines.push_back(line);
        } else if (const auto* camera = dynamic_cast<const Camera*>(&component)) {
            _cameras.push_back(camera);
        } else if (const auto* light = dynamic_cast<const Light*>(&component)) {
            // The active scene's sun wins: a level brings its own light, the boot scene a fallback.
            if (_light == nullptr || (_collectingActiveScene && !_lightFromActiveScene)) {
                _light = light;
                // Once a light of the active scene is held, this flag blocks further replacement.
                // If another scene's light is found first and the active scene then offers two,
                // the first of those two is kept.
                _lightFromActiveScene = _collectingActiveScene;
            }
        } else if (const auto* canvas = dynamic_cast<const Canvas*>(&component)) {
            // The canvas batcher walks all the UI below it, a canvas nested in it included unless
            // that one sorts itself; effects and meshes under a canvas (a merge burst on a cell)
            // are still the cameras' to draw.
            if (!insideCanvas || canvas->overrideSorting) {
                _canvases.push_back(canvas);
            }
            // The parameter is a copy, so the change reaches this node's later components and its
            // descendants but not its siblings.
            insideCanvas = true;
        }
    }
    for (const auto& child : node.Children()) {
        CollectNode(*child, insideCanvas);
    }
}

void FrameBuilder::AddRenderer(const MeshRenderer& renderer) {
    const glm::mat4& model = renderer.GetNode().LocalToWorld();
    RendererEntry entry;
    entry.instance.model = model;
    const glm::mat3 linear(model);
    // Normals need the inverse transpose to stay perpendicular under uneven scaling: a scale of 2
    // along x shrinks a normal's x part to 0.5. A matrix flattened along an axis has no inverse,
    // so a determinant near zero falls back to the identity.
    const glm::mat3 normal =
        std::abs(glm::determinant(linear)) > 1e-12f ? glm::inverseTranspose(linear) : glm::mat3(1.0f);
    // The otherwise unused fourth component carries the receive-shadows switch.
    entry.instance.normal0 = glm::vec4(normal[0], renderer.receiveShadows ? 1.0f : 0.0f);
    entry.instance.normal1 = glm::vec4(normal[1], 0.0f);
    entry.instance.normal2 = glm::vec4(normal[2], 0.0f);
    entry.instance.color = renderer.color.ToVec4();
    entry.mesh = renderer.mesh;
    entry.layer = renderer.GetNode().Layer();
    entry.center = glm::vec3(model[3]);
    // The sphere is centred on the node's origin, so the mesh radius must be measured from there.
    // Culling and the detail choice both rely on it.
    entry.radius = _meshRadii[MeshIndex(renderer.mesh)] * LargestAxisScale(model);
    // Casting and blending are decided separately: alpha 0.8 is drawn as transparent and still
    // casts a shadow, while 0.3 is transparent and casts none.
    entry.castShadows = renderer.castShadows && renderer.color.A > kShadowAlphaCutoff;
    entry.transparent = renderer.color.A < 1.0f;
    if (renderer.color.A <= 0.0f && !entry.castShadows) {
        return;
    }
    _renderers.push_back(entry);
}

// --- lighting and shadows ----------------------------------------------------------------------

void FrameBuilder::BuildLighting(const SceneManager& scenes, RenderFrame& frame) const {
    Lighting& lighting = frame.lighting;
    // Built once and then shared, for scenes without usable settings.
    static const RenderSettings defaults;
    const RenderSettings* found = FindSettings(scenes);
    // Settings that were found but are disabled give the defaults; no other settings object is
    // tried.
    const RenderSettings& settings = found != nullptr && found->IsActiveAndEnabled() ? *found : defaults;
    lighting.ambient = Rgb(settings.ambientColor);
    lighting.skyColor = Rgb(settings.skyColor);
    lighting.horizonColor = Rgb(settings.horizonColor);
    lighting.groundColor = Rgb(settings.groundColor);
    // Fog needs a range of positive length, so a start and end both at 50 turn it off.
    lighting.fog = settings.fog && settings.fogEnd > settings.fogStart;
    lighting.fogStart = settings.fogStart;
    lighting.fogEnd = settings.fogEnd;
    // Without a light the direction, light colour and shadow fields stay as they were after
    // frame.Clear().
    if (_light == nullptr) {
        return;
    }
    lighting.direction = _light->GetNode().Forward();
    lighting.color = Rgb(_light->color) * _light->intensity;
    // Zero strength would leave no visible shadow, so it switches the shadow work off altogether.
    lighting.shadows = _light->shadows && _light->shadowStrength > 0.0f;
    lighting.shadowStrength = std::clamp(_light->shadowStrength, 0.0f, 1.0f);
}

// Needs a collected light and a finished lighting direction; Build calls it only after
// BuildLighting has turned shadows on.
void FrameBuilder::BuildShadowCasters(const Camera& camera, RenderFrame& frame) {
    ShadowProjection::View view;
    view.cameraToWorld = glm::inverse(camera.WorldToCameraMatrix());
    view.fieldOfView = camera.fieldOfView;
    view.aspect = camera.Aspect();
    view.nearPlane = camera.nearClipPlane;
    // Shadows beyond the far plane could not be seen, so the shorter distance wins: a light's 100
    // with a far plane at 60 gives 60.
    view.shadowDistance = std::min(_light->shadowDistance, camera.farClipPlane);
    frame.lighting.shadowDistance = view.shadowDistance;
    frame.lighting.shadowViewProjection =
        ShadowProjection::Fit(view, frame.lighting.direction, _shadowMapSize);
    // Casters between the light and the covered box also throw shadows into it: cull against the
    // box stretched toward the light instead of the box itself.
    const ViewFrustum frustum(frame.lighting.shadowViewProjection);
    // The camera's culling mask still applies, so a renderer on a layer this camera does not draw
    // casts no shadow.
    frame.shadowCasters = AddOpaque(camera, frustum, frame, true);
}

// --- camera passes -----------------------------------------------------------------------------

void FrameBuilder::BuildPass(const Camera& camera, DrawResources& resources, RenderFrame& frame) {
    // Takes the camera's settings as they are now, then fills the pass's four ranges. The ranges
    // hold indices rather than pointers, so they stay right when later passes make the frame's
    // arrays grow.
    CameraPass pass;
    pass.pixelRect = camera.PixelRect();
    pass.view = camera.WorldToCameraMatrix();
    pass.projection = camera.ProjectionMatrix();
    const glm::mat4 cameraToWorld = glm::inverse(pass.view);
    pass.eye = glm::vec3(cameraToWorld[3]);
    pass.clearFlags = camera.clearFlags;
    pass.background = camera.backgroundColor;
    // The product applies the view first and the projection second, so the frustum can test
    // spheres given in world space.
    const ViewFrustum frustum(pass.projection * pass.view);
    pass.opaque = AddOpaque(camera, frustum, frame, false);
    // GL's view looks along -Z, so the camera's forward is the view's negative third row.
    const glm::vec3 forward = -glm::vec3(cameraToWorld[2]);
    pass.transparent = AddTransparent(camera, frustum, pass.eye, forward, frame);
    pass.worldQuads = AddWorldQuads(camera, cameraToWorld, resources, frame);
    pass.screenQuads = AddScreenCanvases(&camera, resources, frame);
    frame.passes.push_back(pass);
}

// Serves both the shadow casters and the opaque meshes of a pass. Renderers are first sorted into
// one bucket per mesh and detail level, then each filled bucket becomes a single instanced batch.
BatchRange FrameBuilder::AddOpaque(const Camera& camera, const ViewFrustum& frustum, RenderFrame& frame,
                                   bool shadowCasters) {
    for (auto& bucket : _buckets) {
        bucket.clear();
    }
    const DetailChooser detail(camera);
    for (std::uint32_t i = 0; i < _renderers.size(); ++i) {
        const RendererEntry& entry = _renderers[i];
        // A see-through renderer above the alpha cutoff is taken as a caster, although it is not
        // part of the opaque draw.
        const bool wanted = shadowCasters ? entry.castShadows : !entry.transparent;
        if (!wanted || !camera.cullingMask.Contains(entry.layer) ||
            !frustum.IntersectsSphere(entry.center, entry.radius)) {
            continue;
        }
        const MeshDetail chosen =
            shadowCasters ? MeshDetail::Silhouette : detail.For(entry.center, entry.radius);
        // The mesh and the detail share one index, which the loop below takes apart by division
        // and remainder. If there were 3 detail levels, mesh 2 at level 1 would be bucket 7, and 7
        // / 3 = 2 and 7 % 3 = 1 give them back.
        _buckets[MeshIndex(entry.mesh) * kMeshDetailCount + static_cast<std::size_t>(chosen)].push_back(i);
    }
    BatchRange range{static_cast<std::uint32_t>(frame.batches.size()), 0};
    // Low-detail renderers are small on screen and mostly in front of the large full-detail ones
    // (the ground, walls): drawn first, they hide the pixels behind them before those get shaded.
    for (const bool fullDetail : {false, true}) {
        for (std::size_t bucket = 0; bucket < _buckets.size(); ++bucket) {
            const auto bucketDetail = static_cast<MeshDetail>(bucket % kMeshDetailCount);
            // Each filled bucket matches exactly one of the two rounds. Shadow casters use
            // Silhouette, so they all go out in the first.
            if (_buckets[bucket].empty() || (bucketDetail == MeshDetail::Full) != fullDetail) {
                continue;
            }
            // The batch records the current instance count as its start, so it must be pushed
            // before its instances are appended.
            frame.batches.push_back({static_cast<PrimitiveMesh>(bucket / kMeshDetailCount), bucketDetail,
                                     static_cast<std::uint32_t>(frame.instances.size()),
                                     static_cast<std::uint32_t>(_buckets[bucket].size())});
            for (std::uint32_t index : _buckets[bucket]) {
                frame.instances.push_back(_renderers[index].instance);
            }
            ++range.count;
        }
    }
    return range;
}

BatchRange FrameBuilder::AddTransparent(const Camera& camera, const ViewFrustum& frustum,
                                        const glm::vec3& eye, const glm::vec3& forward, RenderFrame& frame) {
    _sorted.clear();
    for (std::uint32_t i = 0; i < _renderers.size(); ++i) {
        const RendererEntry& entry = _renderers[i];
        // Fully clear renderers are skipped, as blending them would change nothing.
        if (!entry.transparent || entry.instance.color.w <= 0.0f ||
            !camera.cullingMask.Contains(entry.layer) ||
            !frustum.IntersectsSphere(entry.center, entry.radius)) {
            continue;
        }
        _sorted.emplace_back(glm::dot(entry.center - eye, forward), i);
    }
    // Ties keep hierarchy order, so equal depths never flicker between frames.
    std::sort(_sorted.begin(), _sorted.end(), [](const auto& a, const auto& b) {
        // Farthest first, so nearer surfaces blend over those behind. Depths 5, 9 and 5 at indices
        // 0, 1 and 2 come out as 1, 0, 2; std::sort alone would not promise the order of the two
        // fives.
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    BatchRange range{static_cast<std::uint32_t>(frame.batches.size()), 0};
    for (const auto& [distance, index] : _sorted) {
        const RendererEntry& entry = _renderers[index];
        // Consecutive renderers of one mesh still share a draw.
        if (range.count > 0 && frame.batches.back().mesh == entry.mesh) {
            // Only neighbours in depth order are merged, since grouping further would break the
            // back-to-front order: sphere, sphere, cube, sphere makes three batches of 2, 1 and 1.
            // The test on range.count keeps the first renderer from joining a batch written before
            // this call.
            ++frame.batches.back().count;
        } else {
            frame.batches.push_back(
                {entry.mesh, MeshDetail::Full, static_cast<std::uint32_t>(frame.instances.size()), 1});
            ++range.count;
        }
        frame.instances.push_back(entry.instance);
    }
    return range;
}

QuadRange FrameBuilder::AddWorldQuads(const Camera& camera, const glm::mat4& cameraToWorld,
                                      DrawResources& resources, RenderFrame& frame) {
    const glm::vec3 eye(cameraToWorld[3]);
    const glm::vec3 forward = -glm::vec3(cameraToWorld[2]);
    // Each item is sorted by the position of its node alone, so a long line or a wide canvas
    // counts as being at a single depth.
    auto depthOf = [&](const Node& node) { return glm::dot(node.Position() - eye, forward); };
    _worldItems.clear();
    for (const Canvas* canvas : _canvases) {
        // The root canvas decides the render mode, but the layer tested is that of the canvas
        // itself.
        if (canvas->RootCanvas().renderMode == CanvasRenderMode::WorldSpace &&
            camera.cullingMask.Contains(canvas->GetNode().Layer())) {
            // The list's size before the push serves as the sequence number. At equal distance,
            // canvases are therefore written first, then particles, then lines.
            _worldItems.push_back(
                {WorldItem::Kind::Canvas, canvas, depthOf(canvas->GetNode()), _worldItems.size()});
        }
    }
    for (const ParticleSystem* system : _particles) {
        if (system->ParticleCount() > 0 && camera.cullingMask.Contains(system->GetNode().Layer())) {
            _worldItems.push_back(
                {WorldItem::Kind::Particles, system, depthOf(system->GetNode()), _worldItems.size()});
        }
    }
    for (const LineRenderer* line : _lines) {
        if (camera.cullingMask.Contains(line->GetNode().Layer())) {
            _worldItems.push_back(
                {WorldItem::Kind::Line, line, depthOf(line->GetNode()), _worldItems.size()});
        }
    }
    std::sort(_worldItems.begin(), _worldItems.end(), [](const WorldItem& a, const WorldItem& b) {
        return a.distance != b.distance ? a.distance > b.distance : a.sequence < b.sequence;
    });

    // Counted in quads, not vertices. The writers may add any number of quads, so the range's
    // length is found afterwards from the difference.
    QuadRange range{QuadWriter::QuadCount(frame.quads), 0};
    const glm::vec3 right(cameraToWorld[0]);
    const glm::vec3 up(cameraToWorld[1]);
    for (const WorldItem& item : _worldItems) {
        // The kind is the only record of what the untyped pointer refers to, so each cast must
        // match the type stored with that kind above.
        switch (item.kind) {
            case WorldItem::Kind::Canvas:
                CanvasBatcher::Write(*static_cast<const Canvas*>(item.object), resources, frame.quads);
                break;
            case WorldItem::Kind::Particles:
                EffectBatcher::WriteParticles(*static_cast<const ParticleSystem*>(item.object), right, up,
                                              resources.ParticleDot(), frame.quads);
                break;
            case WorldItem::Kind::Line:
                EffectBatcher::WriteLine(*static_cast<const LineRenderer*>(item.object), eye,
                                         resources.White(), frame.quads);
                break;
        }
    }
    range.count = QuadWriter::QuadCount(frame.quads) - range.first;
    return range;
}

// Picks the screen canvases whose camera is exactly the one given, with null standing for no
// camera. A canvas whose camera has no pass this frame matches no call and is not drawn.
QuadRange FrameBuilder::AddScreenCanvases(const Camera* camera, DrawResources& resources,
                                          RenderFrame& frame) {
    _passCanvases.clear();
    for (const Canvas* canvas : _canvases) {
        if (canvas->RootCanvas().renderMode == CanvasRenderMode::ScreenSpaceCamera &&
            canvas->WorldCamera() == camera) {
            _passCanvases.push_back(canvas);
        }
    }
    // Lower sorting orders are written first and end up underneath. Canvases of equal order keep
    // the hierarchy order in which they were collected.
    InsertionSort(_passCanvases, [](const Canvas* a, const Canvas* b) {
        return a->EffectiveSortingOrder() < b->EffectiveSortingOrder();
    });
    QuadRange range{QuadWriter::QuadCount(frame.quads), 0};
    for (const Canvas* canvas : _passCanvases) {
        CanvasBatcher::Write(*canvas, resources, frame.quads);
    }
    range.count = QuadWriter::QuadCount(frame.quads) - range.first;
    return range;
}

}  // namespace engine
