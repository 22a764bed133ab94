#pragma once

#include <string_view>

#include "core/statemachine/UpdateStateMachine.h"

namespace engine {
class NavMeshAgent;
}

namespace Tarnwick {

class PlayerSkin;

// The character's four states (idle, aiming, running, death), keyed by type. No state is active
// until the level set-up puts the character in its shooting pose.
class PlayerShooterStateMachine : public UpdateStateMachine {
public:
    PlayerShooterStateMachine(PlayerSkin& skin, engine::NavMeshAgent& navAgent);

    // The active state's type name ("PlayerAimingState"), or "none" before the first.
    std::string_view ActiveStateName() const;
};

}  // namespace Tarnwick
