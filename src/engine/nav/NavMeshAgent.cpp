/*
 * Passes the agent's commands and queries on to the navigation world that steers it, and declares
 * and checks its settings. Enabling registers the component, and the world sets `_world` in
 * return; disabling unregisters it and clears the pointer. Between those two moments calls are
 * forwarded, otherwise they answer false, zero or just a remembered flag.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/nav/NavigationWorld.h"
#include "engine/runtime/Engine.h"

namespace engine {

NavMeshAgent::NavMeshAgent(const NavMeshAgent& original, TemplateCopy) : Component(original) {
    FieldsOf<NavMeshAgent>().Copy(original, *this);
}

void NavMeshAgent::DeclareFields(FieldList<NavMeshAgent>& fields) {
    fields.Add("radius", &NavMeshAgent::radius);
    fields.Add("height", &NavMeshAgent::height);
    fields.Add("speed", &NavMeshAgent::speed);
    fields.Add("acceleration", &NavMeshAgent::acceleration);
    fields.Add("angularSpeed", &NavMeshAgent::angularSpeed);
    fields.Add("stoppingDistance", &NavMeshAgent::stoppingDistance);
}

void NavMeshAgent::Validate(const JsonReader& source) const {
    // The upper bound matches the largest radius the navigation world sizes its crowd for;
    // MakeParameters there clamps anything wider.
    if (radius <= 0.0f || radius > 1.0f) {
        source.Field("radius").Error("must be above 0 and at most 1 metre");
    }
    if (height <= 0.0f) {
        source.Field("height").Error("must be above 0");
    }
    const struct {
        const char* name;
        float value;
    } notNegative[] = {{"speed", speed},
                       {"acceleration", acceleration},
                       {"angularSpeed", angularSpeed},
                       {"stoppingDistance", stoppingDistance}};
    for (const auto& field : notNegative) {
        if (field.value < 0.0f) {
            source.Field(field.name).Error("must not be negative");
        }
    }
}

void NavMeshAgent::OnEnable() {
    GetEngine()->Navigation().Register(*this);
}

void NavMeshAgent::OnDisable() {
    if (_world != nullptr) {
        _world->Unregister(*this);
        _world = nullptr;
    }
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    return _world != nullptr && _world->SetDestination(*this, target);
}

void NavMeshAgent::Stop() {
    if (_world != nullptr) {
        _world->Stop(*this);
    } else {
        // Registering resets the rest of the state but keeps this flag, so an agent stopped while
        // disabled stays put once it is enabled.
        _state.stopped = true;
    }
}

void NavMeshAgent::Resume() {
    if (_world != nullptr) {
        _world->Resume(*this);
    } else {
        _state.stopped = false;
    }
}

bool NavMeshAgent::HasPath() const {
    // Halting and arriving both leave the motion Idle, and a plan still in progress leaves
    // `goalKnown` false, so this is false in all three cases.
    return IsOnNavMesh() && _state.motion != NavAgentState::Motion::Idle && _state.goalKnown;
}

bool NavMeshAgent::PathPending() const {
    return _world != nullptr && _world->PathPending(*this);
}

float NavMeshAgent::RemainingDistance() const {
    return _world != nullptr ? _world->RemainingDistance(*this) : 0.0f;
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    return _world != nullptr && _world->Warp(*this, position);
}

glm::vec3 NavMeshAgent::Velocity() const {
    return _world != nullptr ? _world->Velocity(*this) : glm::vec3(0.0f);
}

}  // namespace engine
