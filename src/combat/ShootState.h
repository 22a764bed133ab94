#pragma once

#include "core/statemachine/IPayloadState.h"

namespace Tarnwick {

// The fight of a stage, entered with whether the camera jumps to its place. Registered so the
// flow's graph is complete; the fight comes with the combat.
class ShootState : public IPayloadState<bool> {
public:
    void Enter(bool isInstantlySetCameraPos) override;
    void Exit() override {}
};

}  // namespace Tarnwick
