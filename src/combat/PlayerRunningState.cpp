/*
 * Sends the agent to the end point on Enter, checks each Update for arrival, and switches the
 * agent off on Exit.
 */
#include "combat/PlayerRunningState.h"

#include <glm/glm.hpp>

#include "combat/PlayerSkin.h"
#include "engine/nav/NavMeshAgent.h"

namespace Tarnwick {

void PlayerRunningState::Enter(RunOrder order) {
    _navAgent.SetEnabled(true);
    if (order.first) {
        _navAgent.SetDestination(order.first->Position());
    }
    _skin.PlayRunning();
    _endPoint = order.first;
    _onReached = std::move(order.second);
    _isCallbackCalled = false;
}

void PlayerRunningState::Exit() {
    _navAgent.SetEnabled(false);
}

void PlayerRunningState::Update() {
    if (_isCallbackCalled || !_endPoint) {
        return;
    }
    glm::vec3 here = _skin.GetNode().Position();
    glm::vec3 there = _endPoint->Position();
    here.y = 0.0f;
    there.y = 0.0f;
    if (glm::distance(here, there) != 0.0f) {
        return;
    }
    // Raised before the call, so an Update reached from inside the callback does not call it
    // again.
    _isCallbackCalled = true;
    if (_onReached) {
        _onReached();
    }
}

}  // namespace Tarnwick
