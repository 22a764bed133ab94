// One frame of a fight against the raw library work of the same frame. The engine's frame: the
// first level's environment (its surface builds the navigation mesh), thirty shipped zombies
// walking at the player through the crowd with their walk clips playing and their hit zones
// following the bones, and the shipped player aiming its body and right hand at a moving target
// with its left hand on the weapon's grip through IK. The raw work: what the two libraries alone
// do for that frame, in the same run, on their own copies of the same data: one crowd update of
// thirty agents on the same mesh, and the hit zones' world transforms and broadphase bounds set
// from the poses the engine's frame produced. The two take turns every frame, so a change of load
// moves both. docs/performance.md has the command, the figures and where the difference goes.
#include <benchmark/benchmark.h>

#include "support/AllocationCount.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RigBuilder.h"
#include "engine/anim/TwoBoneIKConstraint.h"
#include "engine/math/Quaternions.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/ZombieContent.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr const char* kLevel = "scenes/levels/Level01.json";
constexpr const char* kPlayer = "templates/PlayerCharacter.json";
constexpr const char* kWeapon = "templates/weapons/AK12.json";
constexpr int kZombies = 30;
constexpr std::size_t kLeastZonesPerZombie = 6;
// The player's end point, and the far end of the level the crowd walks back to.
const glm::vec3 kPlayerPoint{0.0f, 0.0f, 0.0f};
const glm::vec3 kFarEnd{28.0f, 0.0f, 0.0f};
constexpr int kFramesPerLeg = 600;
// Long enough for the walks to blend in and the crowd to spread out.
constexpr int kWarmUpFrames = 120;
constexpr std::size_t kMostSamples = 1u << 20;

[[noreturn]] void Fail(const std::string& problem) {
    std::fprintf(stderr, "bench_fight_frame: %s\n", problem.c_str());
    std::exit(1);
}

glm::vec3 StartOf(int zombie) {
    return {20.0f + static_cast<float>(zombie / 5) * 1.2f, 0.0f, -2.0f + static_cast<float>(zombie % 5)};
}

double Microseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::micro>(to - from).count();
}

double Median(std::vector<double> samples) {
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    return *middle;
}

// The engine's side: the level, the walking zombies and the aiming player, stepped by RunFrame.
class FightScene {
public:
    FightScene() {
        Scene& level = engine.Scenes().CreateScene("Level01", 1);
        std::unique_ptr<Node> environment = zm::bench::ZombieContent::Get().LevelRoot(kLevel, "Environment");
        surface = environment->GetComponent<NavMeshSurface>();
        if (surface == nullptr) {
            Fail(std::string(kLevel) + " has no NavMeshSurface on its Environment root");
        }
        level.AddRoot(std::move(environment));
        if (engine.Navigation().PolygonCount() == 0) {
            Fail("the level's navigation mesh is empty");
        }
        for (int i = 0; i < kZombies; ++i) {
            AddZombie(i);
        }
        AddPlayer();
    }

    void WalkAll(const glm::vec3& target) {
        for (NavMeshAgent* agent : agents) {
            if (!agent->SetDestination(target)) {
                Fail("a zombie found no mesh near its destination");
            }
        }
    }

    // The aim target circles in front of the player, as a crowd the player sweeps would move it.
    void MoveAim(int frame) {
        const float angle = static_cast<float>(frame) * 0.05f;
        aimTarget->SetLocalPosition(_aimCentre +
                                    glm::vec3(std::sin(angle) * 1.5f, std::cos(angle * 1.3f) * 0.6f, 0.0f));
    }

    // Stops the program unless the scene is the whole fight: every zombie on the mesh and walking,
    // its hit zones in the physics world, the player's graph playing and its rig holding the aim
    // and the grip.
    void CheckComplete() {
        if (engine.Navigation().AgentCount() != kZombies ||
            !std::all_of(agents.begin(), agents.end(),
                         [](const NavMeshAgent* a) { return a->IsOnNavMesh(); })) {
            Fail("the zombies did not all join the crowd");
        }
        if (zones.size() < kZombies * kLeastZonesPerZombie ||
            engine.Physics().ColliderCount() < zones.size()) {
            Fail("only " + std::to_string(zones.size()) + " hit zones on " + std::to_string(kZombies) +
                 " zombies");
        }
        for (const Animator* animator : zombieAnimators) {
            if (!animator->IsPlaying() || animator->GetCurrentStateName() != "Walk") {
                Fail("a zombie's animator is not playing its walk");
            }
        }
        if (!playerAnimator->IsPlaying() || playerAnimator->GetCurrentStateName(1) != "Aim" ||
            rig->ConstraintCount(0) < 3 || leftHand->target.Get() == nullptr) {
            Fail("the player is not aiming with its rig and its left hand on the grip");
        }
    }

    Engine engine;
    const NavMeshSurface* surface = nullptr;
    std::vector<NavMeshAgent*> agents;
    std::vector<Collider*> zones;
    std::vector<Animator*> zombieAnimators;
    Animator* playerAnimator = nullptr;
    RigBuilder* rig = nullptr;
    TwoBoneIKConstraint* leftHand = nullptr;
    Node* aimTarget = nullptr;

private:
    void AddZombie(int index) {
        const Node& original = zm::bench::ZombieContent::Get().Zombie(static_cast<std::size_t>(index));
        Node& zombie =
            engine.Scenes().Instantiate(original, StartOf(index), Quaternions::Euler(0.0f, -90.0f, 0.0f));
        // The templates walk through their controller; here the agent is given in code.
        auto& agent = zombie.AddComponent<NavMeshAgent>();
        agent.speed = 1.5f;
        agents.push_back(&agent);
        Animator* animator = zombie.GetComponentInChildren<Animator>();
        if (animator == nullptr) {
            Fail(original.Name() + " has no Animator");
        }
        animator->SetBool("IsMoving", true);
        animator->SetFloat("WalkRandom", static_cast<float>(index % 4));
        zombieAnimators.push_back(animator);
        zombie.GetComponentsInChildren(zones);
    }

    void AddPlayer() {
        zm::bench::ZombieContent& content = zm::bench::ZombieContent::Get();
        Node& player = engine.Scenes().Instantiate(content.Template(kPlayer), kPlayerPoint,
                                                   Quaternions::Euler(0.0f, 90.0f, 0.0f));
        playerAnimator = player.GetComponentInChildren<Animator>();
        rig = player.GetComponentInChildren<RigBuilder>();
        leftHand = player.GetComponentInChildren<TwoBoneIKConstraint>(true);
        aimTarget = player.FindInChildren("AimTarget", true);
        Node* mount = player.FindInChildren("WeaponPoint", true);
        if (playerAnimator == nullptr || rig == nullptr || leftHand == nullptr || aimTarget == nullptr ||
            mount == nullptr) {
            Fail(std::string(kPlayer) +
                 " lacks its Animator, RigBuilder, TwoBoneIKConstraint, AimTarget or WeaponPoint");
        }
        _aimCentre = aimTarget->LocalPosition();
        Node& weapon = engine.Scenes().Instantiate(content.Template(kWeapon), mount);
        weapon.SetLocalPose(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        leftHand->target = weapon.FindInChildren("LeftHandTarget", true);
        leftHand->hint = weapon.FindInChildren("LeftHandHint", true);
        if (leftHand->target.Get() == nullptr) {
            Fail(std::string(kWeapon) + " has no LeftHandTarget");
        }
        playerAnimator->SetBool("IsShooting", true);
    }

    glm::vec3 _aimCentre{0.0f};
};

// The libraries alone: a crowd of their own on a mesh built from the same surface, and a collision
// world holding the same solids, placed where the engine's frame left the hit zones.
class RawFrame {
public:
    explicit RawFrame(const FightScene& scene) {
        NavGeometry geometry;
        scene.surface->CollectGeometry(geometry);
        NavMeshBuildResult built = NavMeshBuilder::Build(geometry, scene.surface->Settings());
        if (built.mesh == nullptr) {
            Fail("the level's mesh did not build: " + built.problem);
        }
        _mesh = std::move(built.mesh);
        MakeCrowd(scene.agents);
        MakeZones(scene.zones);
    }

    ~RawFrame() {
        for (auto& object : _objects) {
            _world.removeCollisionObject(object.get());
        }
        dtFreeCrowd(_crowd);
        dtFreeNavMeshQuery(_query);
    }

    RawFrame(const RawFrame&) = delete;
    RawFrame& operator=(const RawFrame&) = delete;

    void WalkAll(const glm::vec3& target) {
        const float point[3] = {target.x, target.y, target.z};
        const float search[3] = {4.0f, 4.0f, 4.0f};
        dtPolyRef polygon = 0;
        float nearest[3];
        if (dtStatusFailed(_query->findNearestPoly(point, search, _crowd->getFilter(0), &polygon, nearest)) ||
            polygon == 0) {
            Fail("no mesh near the crowd's destination");
        }
        for (int index : _agents) {
            _crowd->requestMoveTarget(index, polygon, nearest);
        }
    }

    // Copies the hit zones' poses out of the scene (not timed); returns how many changed.
    std::size_t TakePoses(const std::vector<Collider*>& zones) {
        std::size_t changed = 0;
        for (std::size_t i = 0; i < zones.size(); ++i) {
            const btTransform pose = PoseOf(*zones[i]);
            changed += pose == _poses[i] ? 0 : 1;
            _poses[i] = pose;
        }
        return changed;
    }

    void StepCrowd(float deltaTime) { _crowd->update(deltaTime, nullptr); }

    void PlaceZones() {
        for (std::size_t i = 0; i < _objects.size(); ++i) {
            _objects[i]->setWorldTransform(_poses[i]);
        }
        _world.updateAabbs();
    }

    int ActiveAgents() const {
        int active = 0;
        for (int index : _agents) {
            active += _crowd->getAgent(index)->active ? 1 : 0;
        }
        return active;
    }

private:
    static btTransform PoseOf(const Collider& zone) {
        const Node& node = zone.GetNode();
        const glm::quat rotation = node.Rotation();
        const glm::vec3 position = node.Position() + rotation * (zone.center * node.LossyScale());
        return btTransform(bullet::ToBullet(rotation), bullet::ToBullet(position));
    }

    // Sized and tuned as the engine's crowd is, its agents asked for what the zombies' walking agents are.
    void MakeCrowd(const std::vector<NavMeshAgent*>& agents) {
        _query = dtAllocNavMeshQuery();
        _query->init(&_mesh->Detour(), 2048);
        _crowd = dtAllocCrowd();
        NavigationWorld::InitCrowd(*_crowd, _mesh->Detour());
        for (std::size_t i = 0; i < agents.size(); ++i) {
            dtCrowdAgentParams params{};
            NavigationWorld::WalkingParameters(*agents[i], params);
            const glm::vec3 start = StartOf(static_cast<int>(i));
            const float position[3] = {start.x, start.y, start.z};
            const int index = _crowd->addAgent(position, &params);
            if (index < 0) {
                Fail("the raw crowd took no agent");
            }
            _agents.push_back(index);
        }
    }

    void MakeZones(const std::vector<Collider*>& zones) {
        _broadphase.m_deferedcollide = true;
        _poses.resize(zones.size());
        for (std::size_t i = 0; i < zones.size(); ++i) {
            const Collider& zone = *zones[i];
            _shapes.push_back(zone.ShapeFor(zone.GetNode().LossyScale()).MakeBulletShape());
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(_shapes.back().get());
            object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
            _poses[i] = PoseOf(zone);
            object->setWorldTransform(_poses[i]);
            _world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                      btBroadphaseProxy::DefaultFilter);
            _objects.push_back(std::move(object));
        }
    }

    std::unique_ptr<NavMesh> _mesh;
    dtNavMeshQuery* _query = nullptr;
    dtCrowd* _crowd = nullptr;
    std::vector<int> _agents;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btCollisionWorld _world{&_dispatcher, &_broadphase, &_configuration};
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    std::vector<std::unique_ptr<btCollisionObject>> _objects;
    std::vector<btTransform> _poses;
};

// Per-frame times of the three timed parts, kept apart so that medians can be taken.
struct Samples {
    Samples() {
        engine.reserve(kMostSamples);
        crowd.reserve(kMostSamples);
        zones.reserve(kMostSamples);
        raw.reserve(kMostSamples);
    }

    void Add(double engineFrame, double rawCrowd, double rawZones) {
        if (engine.size() < kMostSamples) {
            engine.push_back(engineFrame);
            crowd.push_back(rawCrowd);
            zones.push_back(rawZones);
            raw.push_back(rawCrowd + rawZones);
        }
    }

    std::vector<double> engine;
    std::vector<double> crowd;
    std::vector<double> zones;
    std::vector<double> raw;
};

void BM_FightFrameAgainstRawWork(benchmark::State& state) {
    FightScene scene;
    RawFrame raw(scene);
    scene.WalkAll(kPlayerPoint);
    raw.WalkAll(kPlayerPoint);
    int frame = 0;
    std::size_t moved = 0;
    for (; frame < kWarmUpFrames; ++frame) {
        scene.MoveAim(frame);
        scene.engine.RunFrame(kFrameTime);
        moved = raw.TakePoses(scene.zones);
        raw.StepCrowd(kFrameTime);
        raw.PlaceZones();
    }
    scene.CheckComplete();
    if (moved < scene.zones.size() / 2 || raw.ActiveAgents() != kZombies) {
        Fail("the hit zones do not follow the walk (" + std::to_string(moved) + " of " +
             std::to_string(scene.zones.size()) + " moved) or the raw crowd is short");
    }

    Samples samples;
    std::size_t allocations = 0;
    bool towardPlayer = true;
    for (auto _ : state) {
        scene.MoveAim(frame);
        const std::size_t before = zm::test::AllocationCount();
        const Clock::time_point start = Clock::now();
        scene.engine.RunFrame(kFrameTime);
        const Clock::time_point engineDone = Clock::now();
        allocations += zm::test::AllocationCount() - before;
        raw.TakePoses(scene.zones);
        const Clock::time_point rawStart = Clock::now();
        raw.StepCrowd(kFrameTime);
        const Clock::time_point crowdDone = Clock::now();
        raw.PlaceZones();
        const Clock::time_point rawDone = Clock::now();
        state.SetIterationTime(Microseconds(start, engineDone) * 1e-6);
        samples.Add(Microseconds(start, engineDone), Microseconds(rawStart, crowdDone),
                    Microseconds(crowdDone, rawDone));
        if (++frame % kFramesPerLeg == 0) {
            towardPlayer = !towardPlayer;
            scene.WalkAll(towardPlayer ? kPlayerPoint : kFarEnd);
            raw.WalkAll(towardPlayer ? kPlayerPoint : kFarEnd);
        }
    }
    const double engineMedian = Median(samples.engine);
    const double rawMedian = Median(samples.raw);
    state.counters["agents"] = kZombies;
    state.counters["colliders"] = static_cast<double>(scene.zones.size());
    state.counters["animators"] = static_cast<double>(scene.engine.Animation().AnimatorCount());
    state.counters["engine_us"] = engineMedian;
    state.counters["raw_us"] = rawMedian;
    state.counters["raw_crowd_us"] = Median(samples.crowd);
    state.counters["raw_zones_us"] = Median(samples.zones);
    state.counters["ratio"] = engineMedian / rawMedian;
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FightFrameAgainstRawWork)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
