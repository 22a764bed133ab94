#pragma once

#include "engine/scene/Component.h"

namespace app {

// Turns its node slowly about its own up axis, in game time, so a model shows every side.
class Turntable : public engine::Component {
public:
    float degreesPerSecond = 18.0f;
    // The turn at the start; it grows from there.
    float yaw = 0.0f;

protected:
    void Awake() override { Apply(); }
    void Update() override;

private:
    void Apply();
};

}  // namespace app
