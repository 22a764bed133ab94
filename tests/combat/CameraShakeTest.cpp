/*
 * Drives a camera shake frame by frame and checks its offsets, how long it runs and the state it
 * leaves behind. The fixture builds one rig holding the shake, the mover and a child camera, and
 * the tests register presets on the shake before starting it by name, directly or through the
 * mover. A shake works either through a custom view matrix, with the camera's node untouched, or
 * through the node's local position. Expected values come from the camera node's pose, the engine
 * clock and a copy of the random generator. Bounds on length are counted in frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "combat/CameraMover.h"
#include "combat/LoomCameraShake.h"
#include "data/LoomCameraShakePreset.h"
#include "engine/math/Matrices.h"
#include "engine/math/Quaternions.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/GameTestFixture.h"

namespace Tarnwick {
namespace {

constexpr double kTwoPi = 6.283185307179586;
// One full cycle in ten frames.
constexpr float kTenFrameSpeed = static_cast<float>(kTwoPi * 6.0);

// A rig turned and moved away from the origin, its world camera a child at the rig's origin, the
// shake beside it aimed at that camera, as the boot scene has them.
class CameraShakeTest : public zm::test::GameTestFixture {
protected:
    // The raw pointers are taken while the rig is still held here. Moving the unique_ptr into the
    // scene hands over ownership without moving the nodes, so they stay valid for as long as the
    // scene keeps the rig.
    void SetUp() override {
        GameTestFixture::SetUp();
        auto rig = std::make_unique<engine::Node>("CameraRig");
        rig->SetLocalPose({-3.2f, 2.1f, -0.7f}, engine::Quaternions::Euler(8.0f, 90.0f, 0.0f));
        camera = &rig->CreateChild("WorldCamera").AddComponent<engine::Camera>();
        shake = &rig->AddComponent<LoomCameraShake>();
        shake->cameras = {camera};
        mover = &rig->AddComponent<CameraMover>();
        mover->Camera = camera;
        engine.Scenes().CreateScene("Boot", 0).AddRoot(std::move(rig));
    }

    // Keeps its own copy of the preset and gives the shake a bare pointer to it. The entry is
    // keyed by the full path, so "Push" is stored as configs/LoomCameraShakePreset/Push.json while
    // tests start it as plain "Push".
    void UsePreset(const char* name, const LoomCameraShakePreset& preset) {
        auto& owned = _presets.emplace_back(std::make_unique<LoomCameraShakePreset>(preset));
        shake->presets.emplace_back(std::string("configs/LoomCameraShakePreset/") + name + ".json", owned.get());
    }

    // If the record is missing, the ASSERT returns from this helper alone and no entry is added.
    void UseShippedPreset(const char* name) {
        const std::string path = std::string("configs/LoomCameraShakePreset/") + name + ".json";
        const auto* preset = Content().Data().Records().Find<LoomCameraShakePreset>(path);
        ASSERT_NE(preset, nullptr) << path;
        shake->presets.emplace_back(path, preset);
    }

    engine::Node& CameraNode() const { return camera->GetNode(); }

    // What the camera shows without a shake.
    glm::mat4 OwnView() const {
        // Built from the node's pose at unit scale and not read from the camera, so it can be
        // compared even while a custom matrix is set.
        return engine::Matrices::WorldToCamera(
            engine::Matrices::TRS(CameraNode().Position(), CameraNode().Rotation(), glm::vec3(1.0f)));
    }

    // Frames run until the shake stops, at most `limit`.
    int FramesUntilStill(int limit) {
        // Returns 0 if nothing is shaking. A shake that never ends returns `limit`, which is why
        // callers check for a result below it.
        int frames = 0;
        while (shake->IsShaking() && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    engine::Camera* camera = nullptr;
    LoomCameraShake* shake = nullptr;
    CameraMover* mover = nullptr;

private:
    // Held through unique_ptr so that growing the vector does not move a preset the shake already
    // points to.
    std::vector<std::unique_ptr<LoomCameraShakePreset>> _presets;
};

// With amount 1 and distance 0.5 each axis swings by up to 0.5. Speed is in radians per second:
// 12π covers a cycle in 1/6 s, so `cycles` = 3 lasts about 30 frames.
LoomCameraShakePreset Positional(ShakeType type, int cycles, float decay) {
    LoomCameraShakePreset preset;
    preset.shakeType = type;
    preset.numShakes = cycles;
    preset.shakeAmount = {1.0f, 1.0f, 1.0f};
    preset.rotationAmount = glm::vec3(0.0f);
    preset.distance = 0.5f;
    preset.speed = kTenFrameSpeed;
    preset.decay = decay;
    return preset;
}

TEST_F(CameraShakeTest, AZeroOffsetGivesTheCamerasOwnViewExactly) {
    const glm::mat4 own = camera->WorldToCameraMatrix();
    EXPECT_EQ(LoomCameraShake::ShakenWorldToCamera(CameraNode(), glm::vec3(0.0f), engine::Quaternions::kIdentity),
              own);

    // A shake with nothing to move writes the view through the same path: still exactly the same.
    LoomCameraShakePreset still = Positional(ShakeType::CameraMatrix, 3, 0.0f);
    still.shakeAmount = glm::vec3(0.0f);
    UsePreset("Still", still);
    shake->Shake("Still");
    // Four frames are well inside the three cycles, so the custom matrix is still set when the
    // view is compared.
    Frames(4);
    ASSERT_TRUE(camera->HasCustomWorldToCameraMatrix());
    EXPECT_EQ(camera->WorldToCameraMatrix(), own);
}

TEST_F(CameraShakeTest, AMatrixShakeMovesTheViewAndPutsItBackWithoutMovingTheNode) {
    UseShippedPreset("Shot");
    const glm::mat4 own = OwnView();
    const glm::vec3 position = CameraNode().Position();
    mover->Shake("Shot");
    EXPECT_TRUE(shake->IsShaking());
    Frames(2);
    EXPECT_NE(camera->WorldToCameraMatrix(), own);
    EXPECT_EQ(CameraNode().Position(), position);

    EXPECT_LT(FramesUntilStill(120), 120);
    EXPECT_FALSE(camera->HasCustomWorldToCameraMatrix());
    EXPECT_EQ(camera->WorldToCameraMatrix(), own);
}

TEST_F(CameraShakeTest, NoCyclesEndsAtOnceWithoutMovingTheCamera) {
    for (ShakeType type : {ShakeType::CameraMatrix, ShakeType::LocalPosition}) {
        UsePreset("None", Positional(type, 0, 0.0f));
        shake->Shake("None");
        EXPECT_FALSE(shake->IsShaking());
        Frames(1);
        EXPECT_FALSE(camera->HasCustomWorldToCameraMatrix());
        EXPECT_EQ(CameraNode().LocalPosition(), glm::vec3(0.0f));
        // Both rounds register the same name, so the first entry has to go before the second type
        // is tried.
        shake->presets.clear();
    }
}

TEST_F(CameraShakeTest, AFullDecayStillsTheCameraAfterTheFirstCycle) {
    // Without a rotation the cycles alone end the shake, so it runs on, showing the own view.
    UsePreset("Moves", Positional(ShakeType::CameraMatrix, 4, 1.0f));
    shake->Shake("Moves");
    // Twelve frames are just past the first ten-frame cycle. About 28 of the 40 frames then
    // remain, which the bounds of 20 and 100 below allow for.
    Frames(12);
    ASSERT_TRUE(shake->IsShaking());
    EXPECT_EQ(camera->WorldToCameraMatrix(), OwnView());
    const int rest = FramesUntilStill(100);
    EXPECT_GT(rest, 20);
    EXPECT_LT(rest, 100);

    // With a rotation the faded rotation ends it right after the first cycle.
    LoomCameraShakePreset turns = Positional(ShakeType::CameraMatrix, 4, 1.0f);
    turns.rotationAmount = {2.0f, 2.0f, 2.0f};
    UsePreset("Turns", turns);
    shake->Shake("Turns");
    const int frames = FramesUntilStill(100);
    EXPECT_GE(frames, 10);
    EXPECT_LE(frames, 12);
    EXPECT_FALSE(camera->HasCustomWorldToCameraMatrix());
}

// Shakes of two presets overlap and average; a second shake of the same preset replaces the first,
// so a burst of shots kicks afresh at each one instead of piling up.
TEST_F(CameraShakeTest, OverlappingShakesOfTwoPresetsAverageAndOneOfTheSamePresetReplaces) {
    UsePreset("Push", Positional(ShakeType::LocalPosition, 3, 0.0f));
    UsePreset("Nudge", Positional(ShakeType::LocalPosition, 3, 0.0f));
    struct Case {
        const char* second;
        bool replaces;
    };
    for (const Case& c : {Case{"Nudge", false}, Case{"Push", true}}) {
        SCOPED_TRACE(c.second);
        // The seeds the two shakes draw, to know their signs.
        engine::Random draws = random;
        const glm::vec3 seeds[2] = {draws.InsideUnitSphere(), draws.InsideUnitSphere()};
        double starts[2] = {};
        starts[0] = engine.GetTime().TimeSinceStart();
        shake->Shake("Push");
        Frames(3);
        starts[1] = engine.GetTime().TimeSinceStart();
        shake->Shake(c.second);
        for (int frame = 0; frame < 4; ++frame) {
            Frames(1);
            glm::vec3 expected(0.0f);
            const int first = c.replaces ? 1 : 0;
            for (int i = first; i < 2; ++i) {
                // Each shake's phase runs from its own start. On the first frame checked, "Push"
                // is four frames in (144 degrees) and "Nudge" one (36 degrees).
                const double phase = (engine.GetTime().TimeSinceStart() - starts[i]) * kTenFrameSpeed;
                // A seed component above 0.5 gives +1, anything else -1, so 0.3 counts as
                // negative.
                const glm::vec3 signs(seeds[i].x > 0.5f ? 1.0f : -1.0f, seeds[i].y > 0.5f ? 1.0f : -1.0f,
                                      seeds[i].z > 0.5f ? 1.0f : -1.0f);
                const auto s = static_cast<float>(std::sin(phase));
                const auto co = static_cast<float>(std::cos(phase));
                // The divisor is the number of live shakes: 2 when they average, 1 after a
                // replacement. At 144 and 36 degrees with equal signs, y cancels out (-0.809 +
                // 0.809), while x reaches 0.294 in size.
                expected += glm::vec3(s, co, s) * signs * 0.5f / static_cast<float>(2 - first);
            }
            const glm::vec3 actual = CameraNode().LocalPosition();
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_NEAR(actual[axis], expected[axis], 1e-5f) << "frame " << frame << " axis " << axis;
            }
        }
        // Each case must start with no shake running, or a leftover would enter the next average.
        FramesUntilStill(200);
        ASSERT_FALSE(shake->IsShaking());
        random = draws;
    }
}

TEST_F(CameraShakeTest, ALocalPositionShakeLeavesTheNodeAtItsLastOffset) {
    UsePreset("Push", Positional(ShakeType::LocalPosition, 1, 0.0f));
    shake->Shake("Push");
    glm::vec3 last = CameraNode().LocalPosition();
    while (shake->IsShaking()) {
        // Read before each frame, so after the loop it holds the offset from before the frame that
        // ended the shake. Equality below means that this final frame did not move the node.
        last = CameraNode().LocalPosition();
        Frames(1);
    }
    EXPECT_NE(last, glm::vec3(0.0f));
    EXPECT_EQ(CameraNode().LocalPosition(), last);
    EXPECT_FALSE(camera->HasCustomWorldToCameraMatrix());
}

TEST_F(CameraShakeTest, TheTimeScaleAtTheStartScalesTheAmplitudeUnlessIgnored) {
    struct Case {
        float TimeScale;
        bool IgnoreTimeScale;
        float Amplitude;  // of the first offset's y, the full amount at phase 0
    };
    for (const Case& c : {Case{1.0f, false, 0.5f}, Case{3.0f, false, 1.5f}, Case{3.0f, true, 0.5f}}) {
        LoomCameraShakePreset preset = Positional(ShakeType::LocalPosition, 2, 0.0f);
        preset.ignoreTimeScale = c.IgnoreTimeScale;
        engine.GetTime().SetTimeScale(c.TimeScale);
        shake->Shake(preset);
        // Read before any frame runs, so starting a shake must already apply its first offset. At
        // phase 0 the cosine is 1, giving 1 * 0.5 * 3 = 1.5 at time scale 3. The sign is random,
        // hence the absolute value.
        EXPECT_FLOAT_EQ(std::fabs(CameraNode().LocalPosition().y), c.Amplitude)
            << "time scale " << c.TimeScale << (c.IgnoreTimeScale ? " ignored" : "");
        // Runs the shake out before the local preset goes out of scope and the next time scale is
        // set.
        FramesUntilStill(200);
    }
}

TEST_F(CameraShakeTest, ARigSwitchedOffMidShakeGetsItsViewBackAndShakesAgainLater) {
    UseShippedPreset("Medium");
    mover->Shake("Medium");
    Frames(5);
    engine::Node& rig = shake->GetNode();
    rig.SetActive(false);
    // No frame runs after the switch-off, so the view has to be restored by the deactivation
    // itself.
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_FALSE(camera->HasCustomWorldToCameraMatrix());

    // Nothing of the stopped shake is left to hold the view once a new one ends.
    rig.SetActive(true);
    mover->Shake("Medium");
    EXPECT_LT(FramesUntilStill(600), 600);
    EXPECT_FALSE(camera->HasCustomWorldToCameraMatrix());
}

TEST_F(CameraShakeTest, AnUnknownPresetIsLoggedAndShakesNothing) {
    UseShippedPreset("Shot");
    mover->Shake("Explosion");
    EXPECT_TRUE(log.Contains(engine::LogSeverity::Warning, "Can't find `Explosion` preset!"));
    EXPECT_FALSE(shake->IsShaking());
    Frames(1);
    EXPECT_FALSE(camera->HasCustomWorldToCameraMatrix());
}

TEST_F(CameraShakeTest, TheShippedPresetsAreAKickAndALongerJolt) {
    UseShippedPreset("Shot");
    UseShippedPreset("Medium");
    mover->Shake("Shot");
    // The first shake must be over before the second starts, so that each count covers one preset.
    // A shot of 8 frames, for example, requires the jolt to last between 25 and 119.
    const int shot = FramesUntilStill(600);
    mover->Shake("Medium");
    const int medium = FramesUntilStill(600);
    // A shot's kick is gone before the next shot of a fast weapon; an explosion rings out.
    EXPECT_LE(shot, 10);
    EXPECT_GT(medium, 3 * shot);
    EXPECT_LT(medium, 120);
}

TEST_F(CameraShakeTest, TheRigTakesItsTargetsPoseAndDumpsItsCamera) {
    engine::Node& target = engine.Scenes().SceneAt(0).CreateNode("Player");
    // A yaw of -90 degrees turns the forward axis from +z to -x, which is the (-1, 0) expected of
    // the dumped x and z.
    target.SetPose({5.0f, 0.0f, 2.0f}, engine::Quaternions::Euler(0.0f, -90.0f, 0.0f));
    mover->SetTarget(target, true);
    EXPECT_EQ(mover->GetTarget(), &target);
    EXPECT_TRUE(mover->IsFollowByPlayer());

    UseShippedPreset("Shot");
    mover->Shake("Shot");
    nlohmann::ordered_json state;
    // No frame has run since SetTarget, so the dump shows the pose only if that call applied it at
    // once. The position is compared exactly, the forward vector with a tolerance for rounding in
    // the rotation.
    engine.DumpSections().WriteTo(state);
    const nlohmann::ordered_json& section = state.at("camera");
    EXPECT_EQ(section.at("position"), nlohmann::ordered_json::parse("[5.0, 0.0, 2.0]"));
    EXPECT_NEAR(section.at("forward")[0].get<double>(), -1.0, 1e-4);
    EXPECT_NEAR(section.at("forward")[2].get<double>(), 0.0, 1e-4);
    EXPECT_TRUE(section.at("shaking").get<bool>());
}

}  // namespace
}  // namespace Tarnwick
