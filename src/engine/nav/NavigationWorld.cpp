/*
 * Moves the registered agents over one mesh by means of a Detour crowd. Update runs a pending
 * rebuild, prepares every agent in BeforeStep, steps the crowd once and copies the outcome to the
 * nodes in AfterStep. Each agent's NavAgentState ties it to its crowd slot, a negative index
 * meaning it is not on the mesh, and its motion goes from Idle to Moving and, for exact arrivals,
 * on to FinalApproach. Agents stay registered while there is no mesh and join the crowd when
 * SetMesh brings one. The mesh and the rebuild callback each remember their owner, so only that
 * owner can clear them.
 */
#include "engine/nav/NavigationWorld.h"

#include <algorithm>
#include <cmath>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/math/Quaternions.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

static_assert(sizeof(dtPolyRef) == sizeof(unsigned int),
              "agent states keep polygon references as unsigned int");

using Motion = NavAgentState::Motion;

// Agents are at most this wide; it sizes the crowd's neighbour grid and where it looks for the mesh
// under a new agent.
constexpr float kMaxAgentRadius = 1.0f;
constexpr int kQueryNodes = 2048;
// How far around a destination the mesh is looked for: a point inside a parked car still finds the
// road beside it.
constexpr float kDestinationSearch[3] = {4.0f, 4.0f, 4.0f};
// Points closer than this are the same point (float noise of the mesh queries).
constexpr float kSamePoint = 1e-4f;
// Slower than this the facing is left alone: the direction of a near-zero velocity is noise.
constexpr float kTurnSpeed = 0.05f;

glm::vec3 ToVec(const float* v) {
    return {v[0], v[1], v[2]};
}

// Height is left out, so a node origin above the mesh does not count as distance: (0, 5, 0) and
// (3, 0, 4) are 5 apart.
float Distance2D(const glm::vec3& a, const glm::vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The crowd works out its next velocity from the desired ones, so clearing `vel` alone would let a
// halted agent start moving again.
void ZeroVelocity(dtCrowdAgent& crowdAgent) {
    dtVset(crowdAgent.vel, 0.0f, 0.0f, 0.0f);
    dtVset(crowdAgent.dvel, 0.0f, 0.0f, 0.0f);
    dtVset(crowdAgent.nvel, 0.0f, 0.0f, 0.0f);
}

// `polygon` must be the one `position` lies on. The corridor is reset along with the position,
// because the crowd moves an agent along its corridor and would otherwise continue from the old
// place.
void PlaceAt(dtCrowdAgent& crowdAgent, const glm::vec3& position, unsigned int polygon) {
    const float p[3] = {position.x, position.y, position.z};
    dtVcopy(crowdAgent.npos, p);
    crowdAgent.corridor.reset(polygon, p);
    ZeroVelocity(crowdAgent);
}

dtCrowdAgentParams MakeParameters(const NavMeshAgent& agent, NavAgentState::Motion motion) {
    dtCrowdAgentParams params{};
    // The fields are public and can change after validation, so they are brought into range here
    // again. The ranges below scale with the radius: 0.4 m looks for neighbours within 4.8 m and
    // optimises the path over 12 m.
    params.radius = std::clamp(agent.radius, 0.01f, kMaxAgentRadius);
    params.height = std::max(agent.height, 0.01f);
    params.maxAcceleration = std::max(agent.acceleration, 0.0f);
    params.maxSpeed = std::max(agent.speed, 0.0f);
    params.collisionQueryRange = params.radius * 12.0f;
    params.pathOptimizationRange = params.radius * 30.0f;
    params.separationWeight = 2.0f;
    // On the final approach the agent heads straight for its goal: avoidance and separation would
    // bend the last step off it.
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (motion != Motion::FinalApproach) {
        params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    }
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = 0;
    return params;
}

// Compares just the values that can differ between two calls of MakeParameters; the two ranges
// follow from the radius and the rest is constant.
bool SameParameters(const dtCrowdAgentParams& a, const dtCrowdAgentParams& b) {
    return a.radius == b.radius && a.height == b.height && a.maxAcceleration == b.maxAcceleration &&
           a.maxSpeed == b.maxSpeed && a.updateFlags == b.updateFlags;
}

// Measured from +Z toward +X: forward (0, 0, 1) is 0 degrees and (1, 0, 0) is 90. WriteNode
// computes the walking direction the same way, so the two can be subtracted.
float YawOf(const glm::vec3& forward) {
    return glm::degrees(std::atan2(forward.x, forward.z));
}

}  // namespace

namespace {
// Whether an agent is stopped is the game's to say; everything else starts over.
void ResetState(const NavMeshAgent& agent, NavAgentState& state) {
    // Read before the assignment below, since `state` is the very object IsStopped looks at.
    const bool stopped = agent.IsStopped();
    state = {};
    state.stopped = stopped;
}
}  // namespace

void NavigationWorld::CrowdDeleter::operator()(dtCrowd* crowd) const {
    dtFreeCrowd(crowd);
}

void NavigationWorld::CrowdDeleter::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}

NavigationWorld::NavigationWorld() {
    _agents.reserve(kMaxAgents);
}

NavigationWorld::~NavigationWorld() = default;

int NavigationWorld::PolygonCount() const {
    return _mesh != nullptr ? _mesh->PolygonCount() : 0;
}

void NavigationWorld::SetMesh(std::unique_ptr<NavMesh> mesh, const void* owner) {
    // Crowd indices and goal polygons mean nothing in another mesh, so agents lose their
    // destinations whenever the mesh is replaced, a rebuild included.
    for (NavMeshAgent* agent : _agents) {
        ResetState(*agent, agent->_state);
    }
    // The crowd and the query point into the mesh, so they are freed before it.
    _crowd.reset();
    _query.reset();
    _mesh = std::move(mesh);
    _meshOwner = owner;
    if (_mesh == nullptr) {
        return;
    }
    _query.reset(dtAllocNavMeshQuery());
    _query->init(&_mesh->Detour(), kQueryNodes);
    _crowd.reset(dtAllocCrowd());
    InitCrowd(*_crowd, _mesh->Detour());
    // Agents rejoin from where their nodes stand now; one with no mesh nearby stays registered but
    // off the mesh.
    for (NavMeshAgent* agent : _agents) {
        JoinCrowd(*agent, agent->GetNode().Position());
    }
}

void NavigationWorld::ClearMesh(const void* owner) {
    // A surface that has been replaced by a newer owner clears nothing. Mesh and callback are
    // tested separately because a surface whose build failed owns a callback but no mesh.
    if (owner == _meshOwner) {
        SetMesh(nullptr, nullptr);
    }
    if (owner == _rebuildOwner) {
        _rebuild = nullptr;
        _rebuildOwner = nullptr;
    }
}

void NavigationWorld::SetRebuild(const void* owner, std::function<void()> rebuild) {
    _rebuildOwner = owner;
    _rebuild = std::move(rebuild);
}

void NavigationWorld::AddObstacle(NavMeshObstacle& obstacle) {
    if (std::find(_obstacles.begin(), _obstacles.end(), &obstacle) == _obstacles.end()) {
        _obstacles.push_back(&obstacle);
        // Only marked here, so any number of obstacles changed between two updates cost a single
        // rebuild. Adding one that is already listed changes nothing.
        _rebuildPending = true;
    }
}

void NavigationWorld::RemoveObstacle(NavMeshObstacle& obstacle) {
    const auto found = std::find(_obstacles.begin(), _obstacles.end(), &obstacle);
    if (found != _obstacles.end()) {
        _obstacles.erase(found);
        _rebuildPending = true;
    }
}

bool NavigationWorld::IsOnMesh(const glm::vec3& point, float tolerance) const {
    if (_query == nullptr || _crowd == nullptr) {
        return false;
    }
    const float p[3] = {point.x, point.y, point.z};
    const float extents[3] = {tolerance, kMaxAgentRadius * 1.5f, tolerance};
    dtPolyRef polygon = 0;
    float nearest[3];
    if (dtStatusFailed(_query->findNearestPoly(p, extents, _crowd->getFilter(0), &polygon, nearest)) ||
        polygon == 0) {
        return false;
    }
    // The search looks in a box, and this narrows it to a circle. With a tolerance of 0.1, a
    // nearest point 0.09 away on both axes is 0.127 off and does not count.
    return Distance2D(point, ToVec(nearest)) <= tolerance;
}

// The same proportions dtCrowd::init uses to look for mesh under a new agent, so a placement can
// be judged by the reach the crowd itself has.
glm::vec3 NavigationWorld::PlacementHalfExtents() {
    return {kMaxAgentRadius * 2.0f, kMaxAgentRadius * 1.5f, kMaxAgentRadius * 2.0f};
}

void NavigationWorld::InitCrowd(dtCrowd& crowd, dtNavMesh& mesh) {
    crowd.init(kMaxAgents, kMaxAgentRadius, &mesh);
    // Slot 0 is the one MakeParameters selects for every agent. Starting from a copy keeps
    // Detour's defaults for the values not set here.
    dtObstacleAvoidanceParams avoidance = *crowd.getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 7;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 3;
    crowd.setObstacleAvoidanceParams(0, &avoidance);
}

void NavigationWorld::WalkingParameters(const NavMeshAgent& agent, dtCrowdAgentParams& params) {
    // Moving rather than FinalApproach, so avoidance and separation are switched on.
    params = MakeParameters(agent, Motion::Moving);
}

void NavigationWorld::Register(NavMeshAgent& agent) {
    agent._world = this;
    ResetState(agent, agent._state);
    _agents.push_back(&agent);
    if (_crowd != nullptr) {
        JoinCrowd(agent, agent.GetNode().Position());
    }
}

void NavigationWorld::Unregister(NavMeshAgent& agent) {
    // Must come before the reset, which wipes the crowd index needed to free the slot.
    LeaveCrowd(agent);
    ResetState(agent, agent._state);
    _agents.erase(std::remove(_agents.begin(), _agents.end(), &agent), _agents.end());
}

void NavigationWorld::JoinCrowd(NavMeshAgent& agent, const glm::vec3& position) {
    NavAgentState& state = agent._state;
    const float p[3] = {position.x, position.y, position.z};
    const dtCrowdAgentParams params = MakeParameters(agent, Motion::Idle);
    const int index = _crowd->addAgent(p, &params);
    // Negative when all slots of the crowd are taken.
    if (index < 0) {
        return;
    }
    const dtCrowdAgent& crowdAgent = *_crowd->getAgent(index);
    // The crowd accepts an agent even if it finds no mesh beneath it, but not in the walking
    // state. The slot is given back so that a non-negative index always means being on the mesh.
    if (crowdAgent.state != DT_CROWDAGENT_STATE_WALKING) {
        _crowd->removeAgent(index);
        return;
    }
    state.crowdIndex = index;
    state.motion = Motion::Idle;
    // How far the node's origin sits above the mesh: a node at 1.0 over mesh at 0.05 keeps 0.95,
    // which WriteNode adds back each step.
    state.baseOffset = position.y - crowdAgent.npos[1];
    state.written = position;
    state.held = ToVec(crowdAgent.npos);
    state.heldPolygon = crowdAgent.corridor.getFirstPoly();
}

void NavigationWorld::LeaveCrowd(NavMeshAgent& agent) {
    if (agent._state.crowdIndex >= 0 && _crowd != nullptr) {
        _crowd->removeAgent(agent._state.crowdIndex);
    }
    agent._state.crowdIndex = -1;
}

bool NavigationWorld::SetDestination(NavMeshAgent& agent, const glm::vec3& target) {
    NavAgentState& state = agent._state;
    if (state.crowdIndex < 0) {
        return false;
    }
    const float t[3] = {target.x, target.y, target.z};
    dtPolyRef polygon = 0;
    float nearest[3];
    const dtQueryFilter* filter = _crowd->getFilter(0);
    if (dtStatusFailed(_query->findNearestPoly(t, kDestinationSearch, filter, &polygon, nearest)) ||
        polygon == 0) {
        return false;
    }
    state.requested = target;
    state.goal = ToVec(nearest);
    state.goalPolygon = polygon;
    state.hasDestination = true;
    state.arrived = false;
    state.goalKnown = false;
    // A first verdict from the horizontal gap alone; TakePlannedGoal may still set it once the
    // path shows that the goal is cut off.
    state.unreachable = Distance2D(target, state.goal) > kSamePoint;
    state.motion = Motion::Idle;
    // A stopped agent just stores the goal, and Resume requests it later.
    if (!state.stopped) {
        RequestGoal(agent);
    }
    return true;
}

void NavigationWorld::RequestGoal(NavMeshAgent& agent) {
    NavAgentState& state = agent._state;
    const float goal[3] = {state.goal.x, state.goal.y, state.goal.z};
    state.motion = Motion::Moving;
    _crowd->requestMoveTarget(state.crowdIndex, state.goalPolygon, goal);
}

// Halts the agent but leaves its destination and `arrived` alone, so Stop can be followed by
// Resume, and callers that mean an arrival set that flag themselves.
void NavigationWorld::Hold(NavMeshAgent& agent) {
    NavAgentState& state = agent._state;
    dtCrowdAgent& crowdAgent = *_crowd->getEditableAgent(state.crowdIndex);
    _crowd->resetMoveTarget(state.crowdIndex);
    ZeroVelocity(crowdAgent);
    state.motion = Motion::Idle;
}

void NavigationWorld::Stop(NavMeshAgent& agent) {
    agent._state.stopped = true;
    if (agent._state.crowdIndex >= 0 && agent._state.motion != Motion::Idle) {
        Hold(agent);
    }
}

void NavigationWorld::Resume(NavMeshAgent& agent) {
    NavAgentState& state = agent._state;
    state.stopped = false;
    // An agent that has arrived is left out, as it has nothing more to walk; one already moving
    // needs no second request.
    if (state.crowdIndex >= 0 && state.hasDestination && !state.arrived && state.motion == Motion::Idle) {
        RequestGoal(agent);
    }
}

bool NavigationWorld::Warp(NavMeshAgent& agent, const glm::vec3& position) {
    if (_crowd == nullptr) {
        return false;
    }
    LeaveCrowd(agent);
    ResetState(agent, agent._state);
    JoinCrowd(agent, position);
    // By now the old slot and destination are gone, so a failed warp leaves the agent off the mesh
    // with its node unmoved.
    if (agent._state.crowdIndex < 0) {
        return false;
    }
    const glm::vec3& onMesh = agent._state.held;
    // Takes the mesh's x and z but the height asked for, which agrees with the offset JoinCrowd
    // has just worked out from that height.
    agent.GetNode().SetPosition({onMesh.x, position.y, onMesh.z});
    // Read back from the node instead of assumed, so that rounding in its transform does not look
    // like an outside move to SyncWithNode.
    agent._state.written = agent.GetNode().Position();
    return true;
}

void NavigationWorld::SyncWithNode(NavMeshAgent& agent) {
    // Something else placed the node (a script, a spawn): the agent goes with it and walks on.
    NavAgentState& state = agent._state;
    const glm::vec3 position = agent.GetNode().Position();
    if (glm::length(position - state.written) <= kSamePoint) {
        return;
    }
    const NavAgentState kept = state;
    LeaveCrowd(agent);
    JoinCrowd(agent, position);
    // No mesh at the new place. `written` is unchanged, so a node left there is tried again at the
    // next step.
    if (state.crowdIndex < 0) {
        return;
    }
    // Takes the slot, height offset and position from the new entry and everything else,
    // destination included, from before. `held` still has the old place, but BeforeStep refreshes
    // it right afterwards for an idle agent.
    const NavAgentState joined = state;
    state = kept;
    state.crowdIndex = joined.crowdIndex;
    state.baseOffset = joined.baseOffset;
    state.written = joined.written;
    state.motion = Motion::Idle;
    // The new crowd entry has no target yet, so an agent that was walking must ask again; one in
    // its final approach goes back to Moving.
    if (kept.motion != Motion::Idle) {
        RequestGoal(agent);
    }
}

void NavigationWorld::SyncParameters(NavMeshAgent& agent) {
    const dtCrowdAgentParams wanted = MakeParameters(agent, agent._state.motion);
    if (!SameParameters(wanted, _crowd->getAgent(agent._state.crowdIndex)->params)) {
        _crowd->updateAgentParameters(agent._state.crowdIndex, &wanted);
    }
}

void NavigationWorld::TakePlannedGoal(NavMeshAgent& agent) {
    NavAgentState& state = agent._state;
    const dtCrowdAgent& crowdAgent = *_crowd->getAgent(state.crowdIndex);
    state.goalKnown = true;
    const glm::vec3 end = ToVec(crowdAgent.corridor.getTarget());
    if (Distance2D(end, state.goal) <= kSamePoint) {
        return;
    }
    // Cut off from the destination: the path ends at the nearest point it could reach. Asking for
    // that point itself keeps the crowd from planning again and again for the unreachable one.
    state.unreachable = true;
    state.goal = end;
    state.goalPolygon = crowdAgent.corridor.getLastPoly();
    // `goalKnown` is already true, so the plan for this new point is not examined again.
    RequestGoal(agent);
}

void NavigationWorld::BeforeStep(NavMeshAgent& agent, float deltaTime) {
    SyncWithNode(agent);
    NavAgentState& state = agent._state;
    if (state.crowdIndex < 0) {
        return;
    }
    const dtCrowdAgent& crowdAgent = *_crowd->getAgent(state.crowdIndex);
    state.beforeStep = ToVec(crowdAgent.npos);
    state.yawDegrees = YawOf(agent.GetNode().Forward());
    if (state.motion == Motion::Idle) {
        // Remembered so that AfterStep can undo any push the crowd gives an idle agent during the
        // step.
        state.held = state.beforeStep;
        state.heldPolygon = crowdAgent.corridor.getFirstPoly();
    }
    if (state.motion == Motion::Moving && !state.goalKnown &&
        crowdAgent.targetState == DT_CROWDAGENT_TARGET_VALID) {
        TakePlannedGoal(agent);
    }
    const float distance = DistanceToGoal(agent);
    // The crowd hands over only when the path is planned and its next corner is the goal itself,
    // which means a straight walk remains. Agents with a stopping distance never get here, as they
    // halt earlier.
    if (state.motion == Motion::Moving && state.goalKnown && agent.stoppingDistance <= 0.0f &&
        crowdAgent.targetState == DT_CROWDAGENT_TARGET_VALID && crowdAgent.ncorners == 1 &&
        (crowdAgent.cornerFlags[0] & DT_STRAIGHTPATH_END) != 0) {
        // Take over before the crowd's own slow-down, which only creeps toward the goal, or as soon
        // as braking at the agent's acceleration needs the room.
        const float speed = std::hypot(crowdAgent.vel[0], crowdAgent.vel[2]);
        // Braking from v takes v² / 2a: at 3.5 m/s and 8 m/s² that is 12.25 / 16 = 0.77 m. A step
        // of 0.02 s adds 0.07 m, so the takeover comes at 0.84 m, a little before the 0.8 m that a
        // 0.4 m radius asks for.
        const float braking = agent.acceleration > 0.0f ? speed * speed / (2.0f * agent.acceleration) : 0.0f;
        if (distance <= std::max(2.0f * agent.radius, braking + speed * deltaTime)) {
            state.motion = Motion::FinalApproach;
        }
    }
    if (state.motion == Motion::FinalApproach) {
        // As fast as the agent may go, slow enough to brake, and never past the goal this step.
        const float arrive = std::sqrt(2.0f * std::max(agent.acceleration, 0.0f) * distance);
        // Update lets no step of zero length through, so the division holds. At 0.1 m from the
        // goal with acceleration 8 and a 0.02 s step, the candidates are 3.5, 1.26 and 5 m/s, and
        // braking decides.
        const float wanted = std::min({std::max(agent.speed, 0.0f), arrive, distance / deltaTime});
        const glm::vec3 toGoal{state.goal.x - state.beforeStep.x, 0.0f, state.goal.z - state.beforeStep.z};
        const glm::vec3 velocity = distance > 0.0f ? toGoal * (wanted / distance) : glm::vec3(0.0f);
        const float v[3] = {velocity.x, 0.0f, velocity.z};
        // Replaces the crowd's path target with a plain velocity, which has to be worked out anew
        // each step as the distance shrinks.
        _crowd->requestMoveVelocity(state.crowdIndex, v);
    }
    // Last, because the motion may have just become FinalApproach, and that switches off avoidance
    // and separation for the coming step.
    SyncParameters(agent);
}

bool NavigationWorld::ReachedGoal(NavMeshAgent& agent) const {
    const NavAgentState& state = agent._state;
    const glm::vec3 position = ToVec(_crowd->getAgent(state.crowdIndex)->npos);
    if (Distance2D(position, state.goal) <= NavMeshAgent::kArrivalTolerance) {
        return true;
    }
    // A step that went past the goal (acceleration too low to brake in time) arrives as well, if it
    // passed close by: a push sideways past the goal is no arrival.
    const glm::vec2 before{state.goal.x - state.beforeStep.x, state.goal.z - state.beforeStep.z};
    const glm::vec2 after{state.goal.x - position.x, state.goal.z - position.z};
    const float step = Distance2D(position, state.beforeStep);
    // A dot product of zero or less means the goal now lies behind. From 0.1 m before it to 0.05 m
    // past it, the step is 0.15 m and the miss 0.05 m, so it counts; a miss longer than the step
    // does not.
    return state.motion == Motion::FinalApproach && glm::dot(before, after) <= 0.0f &&
           glm::length(after) <= step + NavMeshAgent::kArrivalTolerance;
}

void NavigationWorld::Arrive(NavMeshAgent& agent) {
    NavAgentState& state = agent._state;
    Hold(agent);
    // Moves the agent from within tolerance onto the goal itself, which is what makes the
    // remaining distance exactly zero.
    PlaceAt(*_crowd->getEditableAgent(state.crowdIndex), state.goal, state.goalPolygon);
    state.arrived = true;
}

void NavigationWorld::AfterStep(NavMeshAgent& agent, float deltaTime) {
    NavAgentState& state = agent._state;
    if (state.crowdIndex < 0) {
        return;
    }
    if (state.motion == Motion::Idle) {
        // Neighbours may have shoved the idle agent during the step; it is put back where it
        // stood.
        PlaceAt(*_crowd->getEditableAgent(state.crowdIndex), state.held, state.heldPolygon);
    } else if (state.goalKnown && agent.stoppingDistance <= 0.0f && ReachedGoal(agent)) {
        Arrive(agent);
    } else if (state.goalKnown && agent.stoppingDistance > 0.0f &&
               PathDistance(agent) <= agent.stoppingDistance) {
        // The agent stays where it is, short of the goal, and `arrived` keeps Resume from walking
        // the rest.
        Hold(agent);
        state.arrived = true;
    }
    WriteNode(agent, deltaTime);
}

void NavigationWorld::WriteNode(NavMeshAgent& agent, float deltaTime) {
    NavAgentState& state = agent._state;
    const dtCrowdAgent& crowdAgent = *_crowd->getAgent(state.crowdIndex);
    Node& node = agent.GetNode();
    const glm::vec3 position{crowdAgent.npos[0], crowdAgent.npos[1] + state.baseOffset, crowdAgent.npos[2]};
    // An exact comparison is enough: a resting agent yields the same numbers each step, and its
    // node is not touched.
    if (position != state.written) {
        node.SetPosition(position);
        state.written = node.Position();
    }
    const float vx = crowdAgent.vel[0];
    const float vz = crowdAgent.vel[2];
    if (std::hypot(vx, vz) <= kTurnSpeed) {
        return;
    }
    const float wanted = glm::degrees(std::atan2(vx, vz));
    // Brings the difference into -180 to 180 so the agent turns the short way: from -170 to 170
    // degrees is 340, which becomes -20.
    const float turn = std::remainder(wanted - state.yawDegrees, 360.0f);
    // At 360 degrees per second, a 0.02 s step turns at most 7.2 degrees.
    const float maxTurn = std::max(agent.angularSpeed, 0.0f) * deltaTime;
    state.yawDegrees += std::clamp(turn, -maxTurn, maxTurn);
    // Sets the whole rotation from the yaw, so any tilt the node had is lost while the agent
    // walks.
    node.SetRotation(Quaternions::AngleAxis(state.yawDegrees, Vectors::kUp));
}

float NavigationWorld::DistanceToGoal(const NavMeshAgent& agent) const {
    return Distance2D(ToVec(_crowd->getAgent(agent._state.crowdIndex)->npos), agent._state.goal);
}

float NavigationWorld::PathDistance(const NavMeshAgent& agent) const {
    const dtCrowdAgent& crowdAgent = *_crowd->getAgent(agent._state.crowdIndex);
    // With no corners to follow, the straight line to the goal is the best measure left.
    if (crowdAgent.ncorners == 0) {
        return DistanceToGoal(agent);
    }
    float distance = 0.0f;
    glm::vec3 from = ToVec(crowdAgent.npos);
    for (int i = 0; i < crowdAgent.ncorners; ++i) {
        const glm::vec3 corner = ToVec(&crowdAgent.cornerVerts[i * 3]);
        // Sums the legs from corner to corner: from (0, 0) by way of (3, 0) to (3, 4) is 3 + 4 = 7
        // m, where the straight line would say 5.
        distance += Distance2D(from, corner);
        from = corner;
    }
    // The crowd looks a few corners ahead only; the rest is at least the straight line.
    if ((crowdAgent.cornerFlags[crowdAgent.ncorners - 1] & DT_STRAIGHTPATH_END) == 0) {
        distance += Distance2D(from, agent._state.goal);
    }
    return distance;
}

bool NavigationWorld::PathPending(const NavMeshAgent& agent) const {
    return agent._state.crowdIndex >= 0 && agent._state.motion == Motion::Moving && !agent._state.goalKnown;
}

float NavigationWorld::RemainingDistance(const NavMeshAgent& agent) const {
    const NavAgentState& state = agent._state;
    if (state.crowdIndex < 0 || !state.hasDestination) {
        return 0.0f;
    }
    // Also holds for an agent stopped before its path was planned, which reports infinity until it
    // resumes and gets one.
    if (!state.goalKnown && !state.arrived) {
        return NavMeshAgent::kUnknownDistance;
    }
    // Path corners are used only while the crowd follows the path; an agent that is halted or on
    // its final approach is measured straight to the goal.
    return state.motion == Motion::Moving ? PathDistance(agent) : DistanceToGoal(agent);
}

glm::vec3 NavigationWorld::Velocity(const NavMeshAgent& agent) const {
    if (agent._state.crowdIndex < 0) {
        return glm::vec3(0.0f);
    }
    return ToVec(_crowd->getAgent(agent._state.crowdIndex)->vel);
}

void NavigationWorld::Update(float deltaTime) {
    // Runs ahead of the time check, so obstacles take effect even while the game is paused.
    // Without a callback the mark stays set until a surface supplies one.
    if (_rebuildPending && _rebuild) {
        _rebuildPending = false;
        _rebuild();
    }
    if (_crowd == nullptr || deltaTime <= 0.0f) {
        return;
    }
    // All agents are prepared before the one shared step and written back after it, so each avoids
    // the others as they stood at the same moment.
    for (NavMeshAgent* agent : _agents) {
        BeforeStep(*agent, deltaTime);
    }
    _crowd->update(deltaTime, nullptr);
    for (NavMeshAgent* agent : _agents) {
        AfterStep(*agent, deltaTime);
    }
}

nlohmann::ordered_json NavigationWorld::DumpJson() const {
    return {{"agents", _agents.size()}, {"polygons", PolygonCount()}};
}

}  // namespace engine
