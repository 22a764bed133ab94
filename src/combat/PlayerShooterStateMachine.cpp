#include "combat/PlayerShooterStateMachine.h"

#include <memory>

#include "combat/PlayerAimingState.h"
#include "combat/PlayerDeathState.h"
#include "combat/PlayerIdleState.h"
#include "combat/PlayerRunningState.h"

namespace Tarnwick {

PlayerShooterStateMachine::PlayerShooterStateMachine(PlayerSkin& skin, engine::NavMeshAgent& navAgent) {
    AddState(std::make_unique<PlayerIdleState>(skin));
    AddState(std::make_unique<PlayerAimingState>(skin));
    AddState(std::make_unique<PlayerRunningState>(skin, navAgent));
    AddState(std::make_unique<PlayerDeathState>(skin));
}

std::string_view PlayerShooterStateMachine::ActiveStateName() const {
    static constexpr std::string_view kStateNames[] = {"PlayerIdleState", "PlayerAimingState",
                                                       "PlayerRunningState", "PlayerDeathState"};
    const IExitableState* active = GetActiveState();
    for (std::string_view name : kStateNames) {
        if (active != nullptr && GetStateNamed(name) == active) {
            return name;
        }
    }
    return "none";
}

}  // namespace Tarnwick
