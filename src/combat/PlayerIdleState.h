#pragma once

#include "core/statemachine/IState.h"

namespace Tarnwick {

class PlayerSkin;

// Standing with the weapon lowered: the merge board's new weapon is shown off for a moment.
class PlayerIdleState : public IState {
public:
    explicit PlayerIdleState(PlayerSkin& skin) : _skin(skin) {}
    void Enter() override;
    void Exit() override {}

private:
    PlayerSkin& _skin;
};

}  // namespace Tarnwick
