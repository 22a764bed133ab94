/*
 * Checks how the scenes become one RenderFrame of camera passes, mesh batches, shadow casters and
 * quads. The tests add nodes through the fixture, call Build and then read the frame, in which a
 * pass holds ranges into shared arrays instead of its own lists. Batches point on to instances in
 * the same way. The builder and the frame live as long as the fixture, so a second Build in a test
 * reuses both and must leave nothing behind from the first.
 */
#include <gtest/gtest.h>

#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Quaternions.h"
#include "engine/render/AllocationCounter.h"
#include "engine/render/Camera.h"
#include "engine/render/FakeDrawResources.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr int kUiLayer = 6;
constexpr std::array<float, 6> kRadii{0.87f, 0.5f, 1.0f, 1.1f, 7.1f, 0.71f};

// A camera at the origin looking along +Z at whatever the test puts in front of it.
class FrameBuilderTest : public ::testing::Test {
protected:
    FrameBuilderTest() {
        engine.GetInput().SetScreenSize({540, 960});
        camera = &scene.CreateNode("Camera").AddComponent<Camera>();
    }

    MeshRenderer& AddRenderer(PrimitiveMesh mesh, const glm::vec3& position, float alpha = 1.0f,
                              int layer = 0) {
        Node& node = scene.CreateNode("Renderer");
        node.SetLocalPosition(position);
        node.SetLayer(layer);
        MeshRenderer& renderer = node.AddComponent<MeshRenderer>();
        renderer.mesh = mesh;
        // The red channel carries the depth, z / 100, so a test can tell after sorting which
        // instance ended up where. Alpha decides between the opaque and the transparent list.
        renderer.color = {position.z / 100.0f, 0.5f, 0.5f, alpha};
        return renderer;
    }

    // Each canvas yields three quads, one for the image and two for the letters of "Hi". A null
    // camera makes it an overlay, counted in overlayQuads instead of in a pass.
    Canvas& AddCanvas(Camera* drawnBy) {
        Node& root = scene.CreateNode("Canvas");
        root.SetLayer(kUiLayer);
        root.AddComponent<RectTransform>();
        Canvas& canvas = root.AddComponent<Canvas>();
        canvas.SetWorldCamera(drawnBy);
        Node& label = root.CreateChild("Label");
        label.AddComponent<RectTransform>();
        label.AddComponent<Image>();
        label.AddComponent<Text>().text = "Hi";
        return canvas;
    }

    const RenderFrame& Build() {
        builder.Build(engine.Scenes(), {540, 960}, resources, frame);
        return frame;
    }

    // A range is a first index and a count into frame.batches, so it only makes sense together
    // with the frame of the same Build.
    std::vector<PrimitiveMesh> MeshesOf(const BatchRange& range) const {
        std::vector<PrimitiveMesh> meshes;
        for (std::uint32_t i = 0; i < range.count; ++i) {
            meshes.push_back(frame.batches[range.first + i].mesh);
        }
        return meshes;
    }

    Engine engine;
    // Has to follow the engine, since members are initialised in declaration order.
    Scene& scene = engine.Scenes().CreateScene("Level", 1);
    Camera* camera = nullptr;
    test::FakeDrawResources resources;
    FrameBuilder builder{kRadii, 1024};
    RenderFrame frame;
};

TEST_F(FrameBuilderTest, OpaqueMeshesShareADrawPerMeshAndTransparentOnesGoBackToFront) {
    // The opaque sphere stands between the two boxes in creation order and in depth, so the boxes
    // can only share a draw if the builder groups by mesh.
    AddRenderer(PrimitiveMesh::Box, {0, 0, 4});
    AddRenderer(PrimitiveMesh::Sphere, {1, 0, 6});
    AddRenderer(PrimitiveMesh::Box, {-1, 0, 8});
    // From the back these are box 10, box 9, sphere 7 and box 5. The last box can't join the first
    // two without being drawn before the sphere behind it.
    AddRenderer(PrimitiveMesh::Box, {0, 1, 5}, 0.5f);
    AddRenderer(PrimitiveMesh::Sphere, {0, 1, 7}, 0.5f);
    AddRenderer(PrimitiveMesh::Box, {0, 1, 9}, 0.5f);
    AddRenderer(PrimitiveMesh::Box, {0, 1, 10}, 0.5f);

    Build();
    ASSERT_EQ(frame.passes.size(), 1u);
    const CameraPass& pass = frame.passes[0];
    EXPECT_EQ(MeshesOf(pass.opaque), (std::vector{PrimitiveMesh::Box, PrimitiveMesh::Sphere}));
    EXPECT_EQ(frame.batches[pass.opaque.first].count, 2u);
    // Farthest first; the two boxes at 10 and 9 are neighbours in that order, so they share a draw.
    EXPECT_EQ(MeshesOf(pass.transparent),
              (std::vector{PrimitiveMesh::Box, PrimitiveMesh::Sphere, PrimitiveMesh::Box}));
    const MeshBatch& farthest = frame.batches[pass.transparent.first];
    EXPECT_EQ(farthest.count, 2u);
    // Red 0.10 is the box at z = 10 and 0.09 the one at z = 9, so the order also holds inside a
    // shared draw.
    EXPECT_FLOAT_EQ(frame.instances[farthest.first].color.x, 0.10f);
    EXPECT_FLOAT_EQ(frame.instances[farthest.first + 1].color.x, 0.09f);
}

TEST_F(FrameBuilderTest, OnlyWhatTheCameraSeesIsDrawn) {
    camera->cullingMask = LayerMask{1u << 0 | 1u << 2};
    AddRenderer(PrimitiveMesh::Box, {0, 0, 5});                     // seen
    AddRenderer(PrimitiveMesh::Sphere, {0, 0, 5}, 1.0f, 2);         // seen: layer 2 is in the mask
    AddRenderer(PrimitiveMesh::Capsule, {0, 0, -5});                // behind the camera
    AddRenderer(PrimitiveMesh::Cylinder, {0, 0, 5}, 1.0f, 1);       // layer 1 is not in the mask
    AddRenderer(PrimitiveMesh::Quad, {0, 0, 5}).SetEnabled(false);  // disabled
    AddRenderer(PrimitiveMesh::Plane, {0, 0, 5}).GetNode().SetActive(false);
    AddRenderer(PrimitiveMesh::Box, {0, 0, 5}, 0.0f);  // fully transparent

    Build();
    EXPECT_EQ(MeshesOf(frame.passes[0].opaque), (std::vector{PrimitiveMesh::Box, PrimitiveMesh::Sphere}));
    // The invisible box uses the same mesh as the visible one, so the list of meshes alone
    // wouldn't reveal it. A count of 1 shows that it wasn't added as a second instance.
    EXPECT_EQ(frame.batches[frame.passes[0].opaque.first].count, 1u);
    EXPECT_EQ(frame.passes[0].transparent.count, 0u);
}

TEST_F(FrameBuilderTest, CamerasDrawInDepthOrderWithTheCanvasesThatNameThem) {
    camera->depth = 0.0f;
    // The two masks don't overlap: this camera sees everything except the UI layer and the other
    // sees only that layer. A particle on the UI layer must therefore appear in exactly one pass.
    camera->cullingMask = LayerMask{~(1u << kUiLayer)};
    Camera& interface = scene.CreateNode("UICamera").AddComponent<Camera>();
    interface.depth = -1.0f;  // drawn first despite coming later
    interface.clearFlags = CameraClearFlags::Depth;
    interface.cullingMask = LayerMask{1u << kUiLayer};
    AddCanvas(&interface);
    AddCanvas(nullptr);

    // This canvas names no camera, but once it hangs under another canvas it is drawn with that
    // one. Three canvases of three quads make the 9 in the first pass, and only the separate
    // overlay canvas adds its 3 to overlayQuads.
    Canvas& nested = AddCanvas(nullptr);
    nested.GetNode().SetParent(&AddCanvas(&interface).GetNode());
    // An effect on a UI node is drawn by the cameras that see its layer, not by the canvas.
    Node& burst = nested.GetNode().CreateChild("Burst");
    burst.SetLayer(kUiLayer);
    burst.AddComponent<ParticleSystem>().Emit(1);

    Build();
    ASSERT_EQ(frame.passes.size(), 2u);
    // Only the interface camera was given the Depth clear flag, so this identifies it as the first
    // pass.
    EXPECT_EQ(frame.passes[0].clearFlags, CameraClearFlags::Depth);
    // One image and two letters per canvas; the nested canvas is drawn once, with its parent.
    EXPECT_EQ(frame.passes[0].screenQuads.count, 9u);
    EXPECT_EQ(frame.passes[0].worldQuads.count, 1u);
    EXPECT_EQ(frame.passes[1].screenQuads.count, 0u);
    EXPECT_EQ(frame.passes[1].worldQuads.count, 0u);
    EXPECT_EQ(frame.overlayQuads.count, 3u);
}

TEST_F(FrameBuilderTest, ShadowsComeFromTheSunAndTheCastersThatAskForThem) {
    Node& sun = scene.CreateNode("Sun");
    sun.SetLocalRotation(Quaternions::Euler(50.0f, 30.0f, 0.0f));
    Light& light = sun.AddComponent<Light>();
    AddRenderer(PrimitiveMesh::Box, {0, 0, 5});
    AddRenderer(PrimitiveMesh::Sphere, {0, 0, 6}).castShadows = false;
    AddRenderer(PrimitiveMesh::Capsule, {0, 0, 7}, 0.3f);  // too transparent to cast
    AddRenderer(PrimitiveMesh::Cylinder, {0, 0, 8}, 0.8f);

    Build();
    EXPECT_TRUE(frame.lighting.shadows);
    // An alpha of 0.8 still casts a shadow and 0.3 doesn't, so being transparent alone doesn't
    // rule a mesh out. The sphere is opaque and is left out by its own flag.
    EXPECT_EQ(MeshesOf(frame.shadowCasters), (std::vector{PrimitiveMesh::Box, PrimitiveMesh::Cylinder}));
    EXPECT_NEAR(glm::dot(frame.lighting.direction, sun.Forward()), 1.0f, 1e-5f);

    light.shadows = false;
    // The frame still holds the casters of the first Build, so this also checks that the old range
    // is reset.
    Build();
    EXPECT_FALSE(frame.lighting.shadows);
    EXPECT_EQ(frame.shadowCasters.count, 0u);
}

TEST_F(FrameBuilderTest, DetailFollowsTheSizeOnScreenAndShadowsUseSilhouettes) {
    scene.CreateNode("Sun").AddComponent<Light>();
    AddRenderer(PrimitiveMesh::Capsule, {0, 0, 3});   // near: big on screen
    AddRenderer(PrimitiveMesh::Capsule, {0, 0, 60});  // far: a few pixels
    Build();
    // The two capsules share a mesh but not a detail level, which keeps them in separate opaque
    // draws. For shadows both use the silhouette, so there they merge into one batch of two.
    std::vector<MeshDetail> details;
    for (std::uint32_t i = 0; i < frame.passes[0].opaque.count; ++i) {
        details.push_back(frame.batches[frame.passes[0].opaque.first + i].detail);
    }
    // Small ones first: they hide what lies behind them before it is shaded.
    EXPECT_EQ(details, (std::vector{MeshDetail::Low, MeshDetail::Full}));
    ASSERT_EQ(frame.shadowCasters.count, 1u);
    EXPECT_EQ(frame.batches[frame.shadowCasters.first].detail, MeshDetail::Silhouette);
    EXPECT_EQ(frame.batches[frame.shadowCasters.first].count, 2u);
}

TEST_F(FrameBuilderTest, TheActiveScenesSunWins) {
    scene.CreateNode("Boot sun").AddComponent<Light>().intensity = 0.5f;
    // Creating a second scene doesn't make it the active one: the first Build must still use the
    // sun at intensity 0.5, although the newer one is brighter.
    Scene& level = engine.Scenes().CreateScene("Level02", 2);
    level.CreateNode("Level sun").AddComponent<Light>().intensity = 2.0f;

    Build();
    // A default Light supplies the base colour, so the expected value follows if that default
    // changes.
    EXPECT_FLOAT_EQ(frame.lighting.color.y, Light().color.G * 0.5f);
    engine.Scenes().SetActiveScene(level);
    Build();
    EXPECT_FLOAT_EQ(frame.lighting.color.y, Light().color.G * 2.0f);
}

TEST_F(FrameBuilderTest, ASteadySceneAllocatesNothing) {
    scene.CreateNode("Sun").AddComponent<Light>();
    for (int i = 0; i < 40; ++i) {
        // The pattern fills both mesh lists: meshes alternate, x runs from -2 to 2, z from 5 to
        // 44, and every seventh renderer is transparent, six out of 40.
        AddRenderer(i % 2 == 0 ? PrimitiveMesh::Box : PrimitiveMesh::Capsule, {i % 5 - 2.0f, 0.0f, 5.0f + i},
                    i % 7 == 0 ? 0.5f : 1.0f);
    }
    ParticleSystem& particles = scene.CreateNode("Sparks").AddComponent<ParticleSystem>();
    particles.Emit(20);
    scene.CreateNode("Trail").AddComponent<LineRenderer>();
    AddCanvas(camera);

    // The first builds may allocate while the buffers grow to the size of this scene. The counter
    // must be created after them, or it would count that growth too.
    Build();
    Build();
    test::AllocationCounter allocations;
    Build();
    EXPECT_EQ(allocations.Count(), 0u);
    // Guards against passing for the wrong reason, since a frame without quads could also be built
    // without allocating.
    EXPECT_GT(frame.quads.size(), 0u);
}

}  // namespace
}  // namespace engine
