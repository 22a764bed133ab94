/*
 * Spins its node about the upright axis, by an angle that grows with the frame time.
 */
#include "app/gallery/Turntable.h"

#include <cmath>

#include "engine/math/Quaternions.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace app {

void Turntable::Update() {
    // Wrapped to one turn, so yaw stays small and keeps its precision.
    yaw = std::fmod(yaw + degreesPerSecond * GetEngine()->GetTime().DeltaTime(), 360.0f);
    Apply();
}

void Turntable::Apply() {
    GetNode().SetLocalRotation(engine::Quaternions::Euler(0.0f, yaw, 0.0f));
}

}  // namespace app
