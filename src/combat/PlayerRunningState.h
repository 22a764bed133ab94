#pragma once

#include <functional>
#include <utility>

#include "core/statemachine/IPayloadState.h"
#include "core/statemachine/IUpdateState.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace engine {
class NavMeshAgent;
}

namespace Tarnwick {

class PlayerSkin;

// The end point to run to and what to call on arrival.
using RunOrder = std::pair<engine::Handle<engine::Node>, std::function<void()>>;

// The run between stages on the navigation agent. The agent stops exactly on its goal, so the run
// has arrived when the skin stands on the end point (heights ignored) at a distance of exactly 0.
// The character is in the crowd only while it runs: standing in it, it would push the zombies that
// come to hit it away from their stopping distance.
class PlayerRunningState : public IPayloadState<RunOrder>, public IUpdateState {
public:
    PlayerRunningState(PlayerSkin& skin, engine::NavMeshAgent& navAgent) : _skin(skin), _navAgent(navAgent) {}
    void Enter(RunOrder order) override;
    void Update() override;
    void Exit() override;

    // Null when no run is under way.
    const engine::Node* EndPoint() const { return _endPoint.Get(); }

private:
    PlayerSkin& _skin;
    engine::NavMeshAgent& _navAgent;
    engine::Handle<engine::Node> _endPoint;
    std::function<void()> _onReached;
    bool _isCallbackCalled = false;
};

}  // namespace Tarnwick
