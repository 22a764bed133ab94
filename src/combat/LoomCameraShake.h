#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "data/LoomCameraShakePreset.h"
#include "data/ShakeType.h"
#include "engine/content/FieldList.h"
#include "engine/content/RecordRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/TemplateCopy.h"
#include "engine/time/Routine.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

namespace Tarnwick {

// Shakes cameras by named preset. Every call starts one routine per camera. A shake replaces the
// running ones of its own preset, so each shot of a fast weapon kicks afresh instead of the kicks
// piling into one continuous tremble; shakes of different presets that overlap on a camera are
// averaged. Shakes are fire-and-forget: nothing waits for them.
class LoomCameraShake : public engine::Component {
public:
    // The values a shake runs with: a preset's, with its time-scale flag turned round.
    struct ShakeValues {
        ShakeType shakeType = ShakeType::CameraMatrix;
        std::int32_t numShakes = 0;
        glm::vec3 shakeAmount{0.0f};
        glm::vec3 rotationAmount{0.0f};
        float distance = 0.0f;
        float speed = 0.0f;
        float decay = 0.0f;
        bool multiplyByTimeScale = true;
    };

    // Below these a decaying shake counts as still.
    static constexpr float kMinShakeValue = 0.001f;
    static constexpr float kMinRotationValue = 0.001f;

    // --- authored ---
    // Found by their file's name: "configs/LoomCameraShakePreset/Shot.json" is the preset "Shot".
    std::vector<engine::RecordRef<LoomCameraShakePreset>> presets;
    // Empty: the camera on this node, else the scene's main camera, taken when enabled.
    std::vector<engine::Handle<engine::Camera>> cameras;

    LoomCameraShake() = default;
    // A copy takes the authored lists; running shakes belong to the original's cameras.
    LoomCameraShake(const LoomCameraShake& original, engine::TemplateCopy);
    LoomCameraShake(const LoomCameraShake&) = delete;
    LoomCameraShake& operator=(const LoomCameraShake&) = delete;

    static void DeclareFields(engine::FieldList<LoomCameraShake>& fields);

    // The first preset of that name; an unknown name is logged and shakes nothing.
    void Shake(std::string_view presetName);
    void Shake(const LoomCameraShakePreset& preset);
    // With the working values, those of the last preset given (whose running shakes it replaces).
    void Shake();

    bool IsShaking() const { return _isShaking; }
    const ShakeValues& WorkingValues() const { return _values; }

    // The view matrix of a camera node shaken by these offsets: the offset pose, with the view's
    // z flipped, times the node's world-to-local matrix without its scale. Zero offsets give the
    // camera's own view matrix.
    static glm::mat4 ShakenWorldToCamera(const engine::Node& cameraNode, const glm::vec3& positionOffset,
                                         const glm::quat& rotationOffset);

    // The preset's name: its file's name without folder and extension.
    static std::string_view PresetName(const engine::RecordRef<LoomCameraShakePreset>& preset);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct ShakeState {
        ShakeType type = ShakeType::CameraMatrix;
        // The preset it was started from, and whether a newer shake of that preset took its place.
        const LoomCameraShakePreset* kind = nullptr;
        bool replaced = false;
        glm::vec3 positionOffset{0.0f};
        glm::quat rotationOffset{1.0f, 0.0f, 0.0f, 0.0f};
    };

    // The shakes running on one camera.
    struct CameraTrack {
        engine::Handle<engine::Camera> camera;
        int running = 0;
        std::vector<std::unique_ptr<ShakeState>> states;
    };

    engine::Routine ShakeRoutine(engine::Handle<engine::Camera> camera, glm::vec3 seed, ShakeValues values,
                                 const LoomCameraShakePreset* kind);
    void ReplaceRunning(const LoomCameraShakePreset* kind);
    void FindCameras();
    std::size_t TrackIndexOf(const engine::Handle<engine::Camera>& camera);
    // Writes the mean of the camera's running offsets onto the camera, as `type` says.
    void Apply(CameraTrack& track, ShakeType type) const;
    void EndShake(CameraTrack& track, const ShakeState& state);
    // Puts every camera's view matrix back; used when the host stops and its routines with it.
    void StopAll();
    double GameTime() const;
    float TimeScale() const;

    ShakeValues _values;
    const LoomCameraShakePreset* _kind = nullptr;
    bool _isShaking = false;
    std::vector<CameraTrack> _tracks;
};

}  // namespace Tarnwick
