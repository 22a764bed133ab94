/*
 * A pose state with no work per frame: entering it acts on the skin, leaving does nothing.
 */
#pragma once

#include "core/statemachine/IState.h"

namespace Tarnwick {

class PlayerSkin;

// Final for the level.
class PlayerDeathState : public IState {
public:
    explicit PlayerDeathState(PlayerSkin& skin) : _skin(skin) {}
    void Enter() override;
    void Exit() override {}

private:
    PlayerSkin& _skin;
};

}  // namespace Tarnwick
