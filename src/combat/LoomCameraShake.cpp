/*
 * Shakes cameras by giving each one small position and rotation offsets that follow sine and
 * cosine waves. Shake copies the settings and starts one routine per camera; each routine writes
 * its own ShakeState every frame, and Apply blends the states of that camera's track into a single
 * pose. A track counts its running routines, and when the last one ends the camera's view matrix
 * is reset. Starting a preset again replaces its own running shakes, while shakes from different
 * presets are averaged.
 */
#include "combat/LoomCameraShake.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <glm/gtc/constants.hpp>
#include <numbers>

#include "engine/math/Matrices.h"
#include "engine/math/Quaternions.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "framework/log/A.h"

namespace Tarnwick {

namespace {

constexpr std::string_view kSender = "[LoomCameraShake]";
// Amplitudes whose squared length is at most this count as none: such a shake is ended by its
// cycles alone.
constexpr float kNoAmount = 1e-5f;
constexpr double kFullCycle = 2.0 * std::numbers::pi;

// Turns a seed component into a direction for its axis: a seed of (0.7, 0.2, -0.6) gives the signs
// (1, -1, -1).
float SignOf(float seedComponent) {
    return seedComponent > 0.5f ? 1.0f : -1.0f;
}

// The end conditions, checked before every frame of a shake. The positional test reads the
// preset's distance, not the decayed one, so decay alone never stops a positional shake: its
// cycles do.
bool KeepsShaking(const LoomCameraShake::ShakeValues& values, int cycles, float rotationStrength) {
    if (cycles < 1) {
        return false;
    }
    // The limit applies to the squared length, so an amount of (0.003, 0, 0), squared 0.000009,
    // counts as no rotation.
    const bool rotates = glm::dot(values.rotationAmount, values.rotationAmount) > kNoAmount;
    if (rotates && rotationStrength <= LoomCameraShake::kMinRotationValue) {
        return false;
    }
    const bool moves = glm::dot(values.shakeAmount, values.shakeAmount) > kNoAmount;
    // A preset distance of zero does not end the shake here, because its magnitude is not above
    // kNoAmount.
    return !(moves && values.distance <= LoomCameraShake::kMinShakeValue && std::fabs(values.distance) > kNoAmount);
}

}  // namespace

// Copies only the declared fields, the presets and the cameras. Running shakes stay with the
// original, whose tracks own their states through unique pointers.
LoomCameraShake::LoomCameraShake(const LoomCameraShake& original, engine::TemplateCopy) : Component(original) {
    engine::FieldsOf<LoomCameraShake>().Copy(original, *this);
}

void LoomCameraShake::DeclareFields(engine::FieldList<LoomCameraShake>& fields) {
    fields.Add("presets", &LoomCameraShake::presets);
    fields.Add("cameras", &LoomCameraShake::cameras);
}

// The folder is removed first, so a dot in a folder name cannot be taken for the extension. Only
// the last extension goes: "shakes/Big.Hit.json" gives "Big.Hit". The result is a view into the
// preset's path, not a copy.
std::string_view LoomCameraShake::PresetName(const engine::RecordRef<LoomCameraShakePreset>& preset) {
    std::string_view name = preset.Path();
    if (const std::size_t slash = name.rfind('/'); slash != std::string_view::npos) {
        name.remove_prefix(slash + 1);
    }
    if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos) {
        name = name.substr(0, dot);
    }
    return name;
}

void LoomCameraShake::Shake(std::string_view presetName) {
    for (const engine::RecordRef<LoomCameraShakePreset>& preset : presets) {
        if (preset && PresetName(preset) == presetName) {
            Shake(*preset);
            return;
        }
    }
    Loom::A::Warning(fmt::format("Can't find `{}` preset!", presetName), kSender, this);
}

void LoomCameraShake::Shake(const LoomCameraShakePreset& preset) {
    _values.shakeType = preset.shakeType;
    _values.numShakes = preset.numShakes;
    _values.shakeAmount = preset.shakeAmount;
    _values.rotationAmount = preset.rotationAmount;
    _values.distance = preset.distance;
    _values.speed = preset.speed;
    _values.decay = preset.decay;
    _values.multiplyByTimeScale = !preset.ignoreTimeScale;
    // The preset's address serves as the identity of the shake. It stays set, so a later Shake()
    // without arguments repeats these values and replaces this preset's running shakes.
    _kind = &preset;
    Shake();
}

void LoomCameraShake::Shake() {
    // One seed for every camera, so cameras shaken together move together.
    const glm::vec3 seed = engine::Random::Shared().InsideUnitSphere();
    // Has to come before the new routines start, so that only older shakes of this kind are
    // marked.
    ReplaceRunning(_kind);
    for (const engine::Handle<engine::Camera>& camera : cameras) {
        if (camera) {
            StartRoutine(ShakeRoutine(camera, seed, _values, _kind));
        }
    }
}

// The replaced shakes drop out of the mix at once and their routines end on their next frame.
void LoomCameraShake::ReplaceRunning(const LoomCameraShakePreset* kind) {
    // Shakes without a preset have no kind to match, so they replace nothing and join the mix.
    if (kind == nullptr) {
        return;
    }
    for (CameraTrack& track : _tracks) {
        for (const std::unique_ptr<ShakeState>& state : track.states) {
            if (state->kind == kind) {
                state->replaced = true;
            }
        }
    }
}

glm::mat4 LoomCameraShake::ShakenWorldToCamera(const engine::Node& cameraNode, const glm::vec3& positionOffset,
                                               const glm::quat& rotationOffset) {
    // The same world-to-local the camera's own view uses, so zero offsets change nothing at all.
    const glm::mat4 worldToLocal =
        glm::inverse(engine::Matrices::TRS(cameraNode.Position(), cameraNode.Rotation(), glm::vec3(1.0f)));
    // The offsets are applied after the change to camera space, so they move along the camera's
    // own axes. The -1 flips z: the node looks along +z but the view matrix expects -z ahead, so a
    // point 5 units in front ends at z = -5.
    return engine::Matrices::TRS(positionOffset, rotationOffset, glm::vec3(1.0f, 1.0f, -1.0f)) * worldToLocal;
}

void LoomCameraShake::OnEnable() {
    if (cameras.empty()) {
        FindCameras();
    }
}

void LoomCameraShake::OnDisable() {
    // Disabling alone would leave the routines running; stopping them leaves views to be put back.
    StopAllRoutines();
    // Comes after the routines have stopped, because it destroys the states they refer to.
    StopAll();
}

void LoomCameraShake::FindCameras() {
    // A camera on this node wins outright. Otherwise the enabled camera with the lowest depth is
    // taken, and on equal depths the first one found.
    engine::Camera* found = GetNode().GetComponent<engine::Camera>();
    if (found == nullptr && GetNode().GetScene() != nullptr) {
        // The scene's main camera: the one drawn first.
        std::vector<engine::Camera*> sceneCameras;
        for (const std::unique_ptr<engine::Node>& root : GetNode().GetScene()->Roots()) {
            root->GetComponentsInChildren(sceneCameras);
        }
        for (engine::Camera* camera : sceneCameras) {
            if (camera->Enabled() && (found == nullptr || camera->depth < found->depth)) {
                found = camera;
            }
        }
    }
    if (found == nullptr) {
        Loom::A::Editor::Warning("Can't find the Cameras!", kSender, this);
        return;
    }
    cameras.emplace_back(found);
}

engine::Routine LoomCameraShake::ShakeRoutine(engine::Handle<engine::Camera> camera, glm::vec3 seed,
                                              ShakeValues values, const LoomCameraShakePreset* kind) {
    const glm::vec3 signs(SignOf(seed.x), SignOf(seed.y), SignOf(seed.z));
    // Tracks are never removed, so the index stays good while other shakes start and end.
    const std::size_t track = TrackIndexOf(camera);
    _isShaking = true;
    ++_tracks[track].running;

    int cycles = values.numShakes;
    float distance = values.distance;
    float rotationStrength = 1.0f;
    double cycleStart = GameTime();
    // Read once at the start, so a change of the time scale during the shake does not alter its
    // strength.
    const float scale = values.multiplyByTimeScale ? TimeScale() : 1.0f;
    std::unique_ptr<ShakeState>& owned = _tracks[track].states.emplace_back(std::make_unique<ShakeState>());
    owned->type = values.shakeType;
    owned->kind = kind;
    // The state lives on the heap and keeps its address when the vector of pointers grows; `owned`
    // refers to a slot in that vector and must not be used after a wait. For the same reason the
    // track is indexed anew each time.
    ShakeState& state = *owned;

    while (camera && !state.replaced && KeepsShaking(values, cycles, rotationStrength)) {
        const double phase = (GameTime() - cycleStart) * values.speed;
        const float s = static_cast<float>(std::sin(phase));
        const float c = static_cast<float>(std::cos(phase));
        state.positionOffset = glm::vec3(s, c, s) * signs * values.shakeAmount * distance * scale;
        state.rotationOffset = engine::Quaternions::Euler(glm::vec3(c, s, c) * signs * values.rotationAmount *
                                                          rotationStrength * scale);
        Apply(_tracks[track], values.shakeType);
        // One cycle lasts 2 pi / speed seconds, about 0.63 s at speed 10. With a decay of 0.2,
        // each finished cycle leaves 80 percent: the distance goes from 0.5 to 0.4 to 0.32 and the
        // rotation strength from 1 to 0.8 to 0.64.
        if (phase > kFullCycle) {
            cycleStart = GameTime();
            const float keep = 1.0f - std::clamp(values.decay, 0.0f, 1.0f);
            distance *= keep;
            rotationStrength *= keep;
            --cycles;
        }
        co_await engine::WaitFrame{};
    }
    EndShake(_tracks[track], state);
}

std::size_t LoomCameraShake::TrackIndexOf(const engine::Handle<engine::Camera>& camera) {
    for (std::size_t i = 0; i < _tracks.size(); ++i) {
        // A track whose camera is gone is never matched, so it cannot be reused for another
        // camera.
        if (_tracks[i].camera && _tracks[i].camera == camera) {
            return i;
        }
    }
    _tracks.emplace_back().camera = camera;
    return _tracks.size() - 1;
}

// Averages all shakes that have not been replaced: offsets of 0.2 and 0.1 on an axis give 0.15.
// Every running shake calls this in its turn, so the last call of a frame sees all the new
// offsets.
void LoomCameraShake::Apply(CameraTrack& track, ShakeType type) const {
    if (!track.camera) {
        return;
    }
    glm::vec3 position(0.0f);
    glm::vec4 rotationSum(0.0f);
    const ShakeState* reference = nullptr;
    int counted = 0;
    for (const std::unique_ptr<ShakeState>& state : track.states) {
        if (state->replaced) {
            continue;
        }
        reference = reference != nullptr ? reference : state.get();
        ++counted;
        position += state->positionOffset;
        // q and -q are one rotation: sum them on the same side so opposite signs do not cancel.
        const glm::quat& q = state->rotationOffset;
        const float side = glm::dot(q, reference->rotationOffset) < 0.0f ? -1.0f : 1.0f;
        rotationSum += side * glm::vec4(q.x, q.y, q.z, q.w);
    }
    if (counted == 0) {
        return;
    }
    position /= static_cast<float>(counted);
    // The sum is normalised back to a unit quaternion, which gives a blend of the rotations. The
    // constructor takes w first, while the vector above keeps it last.
    const glm::quat rotation =
        glm::normalize(glm::quat(rotationSum.w, rotationSum.x, rotationSum.y, rotationSum.z));

    engine::Camera& camera = *track.camera;
    if (type == ShakeType::LocalPosition) {
        camera.GetNode().SetLocalPose(position, rotation);
    } else {
        camera.SetWorldToCameraMatrix(ShakenWorldToCamera(camera.GetNode(), position, rotation));
    }
}

void LoomCameraShake::EndShake(CameraTrack& track, const ShakeState& state) {
    // While other shakes still run on the camera, only this state is removed and the view is left
    // to them.
    if (--track.running > 0) {
        std::erase_if(track.states, [&](const std::unique_ptr<ShakeState>& owned) { return owned.get() == &state; });
        return;
    }
    track.running = 0;
    track.states.clear();
    if (track.camera) {
        track.camera->ResetWorldToCameraMatrix();
    }
    _isShaking = std::any_of(_tracks.begin(), _tracks.end(), [](const CameraTrack& each) { return each.running > 0; });
}

void LoomCameraShake::StopAll() {
    for (CameraTrack& track : _tracks) {
        if (track.running > 0 && track.camera) {
            track.camera->ResetWorldToCameraMatrix();
        }
        track.running = 0;
        track.states.clear();
    }
    _isShaking = false;
}

double LoomCameraShake::GameTime() const {
    return GetEngine() != nullptr ? GetEngine()->GetTime().TimeSinceStart() : 0.0;
}

// Without an engine the factor is 1, which leaves the amplitudes as the preset gives them.
float LoomCameraShake::TimeScale() const {
    return GetEngine() != nullptr ? GetEngine()->GetTime().TimeScale() : 1.0f;
}

}  // namespace Tarnwick
