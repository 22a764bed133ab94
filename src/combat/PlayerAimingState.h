#pragma once

#include "core/statemachine/IState.h"

namespace Tarnwick {

class PlayerSkin;

// The shooting pose: in the lobby, on the merge board and in the fight.
class PlayerAimingState : public IState {
public:
    explicit PlayerAimingState(PlayerSkin& skin) : _skin(skin) {}
    void Enter() override;
    void Exit() override {}

private:
    PlayerSkin& _skin;
};

}  // namespace Tarnwick
