#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "data/ShakeType.h"
#include "engine/content/FieldList.h"

namespace Tarnwick {

// One named kind of camera shake, a record of its own (configs/LoomCameraShakePreset/<name>.json):
// the shake component lists the presets it knows, and callers ask for one by its file's name ("Shot").
struct LoomCameraShakePreset {
    ShakeType shakeType = ShakeType::CameraMatrix;
    // Oscillation cycles before the shake ends.
    std::int32_t numShakes = 2;
    // Positional amplitude per axis, times `distance`.
    glm::vec3 shakeAmount{1.0f, 1.0f, 0.0f};
    // Rotational amplitude per axis, degrees.
    glm::vec3 rotationAmount{1.0f, 1.0f, 0.0f};
    float distance = 0.1f;
    // Radians per second: 2π over `speed` is one cycle.
    float speed = 50.0f;
    // Share (0..1) by which the positional and rotational strength shrink after each cycle.
    float decay = 0.2f;
    // When false, the amplitudes grow with the time scale the shake starts under.
    bool ignoreTimeScale = false;

    static void DeclareFields(engine::FieldList<LoomCameraShakePreset>& fields);
};

}  // namespace Tarnwick
