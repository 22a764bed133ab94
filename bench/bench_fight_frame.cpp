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
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/RawCrowd.h"
#include "support/RawHitZones.h"
#include "support/Timing.h"
#include "support/ZombieContent.h"

namespace {

using namespace engine;
using Clock = zm::bench::Timing::Clock;
using zm::bench::Timing;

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

// The engine's side: the level, the walking zombies and the aiming player, stepped by RunFrame.
class FightScene {
public:
    FightScene() {
        runtime = zm::bench::ZombieContent::Get().RuntimeFor(engine.Scenes());
        engine.SetContent(runtime.get());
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
        // The player's own agent stands in the crowd too.
        if (engine.Navigation().AgentCount() < kZombies ||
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

    // Before the engine, whose objects reach it until they are released.
    std::unique_ptr<RuntimeContent> runtime;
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
        // The templates' own agent, walked here by the benchmark rather than by their controller.
        auto* found = zombie.GetComponent<NavMeshAgent>();
        auto& agent = found != nullptr ? *found : zombie.AddComponent<NavMeshAgent>();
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
    explicit RawFrame(const FightScene& scene) : _crowd(*scene.surface), _zones(scene.zones) {
        for (std::size_t i = 0; i < scene.agents.size(); ++i) {
            _agents.push_back(_crowd.Add(*scene.agents[i], StartOf(static_cast<int>(i))));
        }
    }

    void WalkAll(const glm::vec3& target) {
        for (int index : _agents) {
            _crowd.Walk(index, target);
        }
    }

    // Copies the hit zones' poses out of the scene (not timed); returns how many changed.
    std::size_t TakePoses() { return _zones.TakePoses(); }
    void StepCrowd(float deltaTime) { _crowd.Step(deltaTime); }
    void PlaceZones() { _zones.PlaceZones(); }

    int ActiveAgents() const {
        return static_cast<int>(
            std::count_if(_agents.begin(), _agents.end(), [this](int index) { return _crowd.IsActive(index); }));
    }

private:
    zm::bench::RawCrowd _crowd;
    zm::bench::RawHitZones _zones;
    std::vector<int> _agents;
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
        moved = raw.TakePoses();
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
        raw.TakePoses();
        const Clock::time_point rawStart = Clock::now();
        raw.StepCrowd(kFrameTime);
        const Clock::time_point crowdDone = Clock::now();
        raw.PlaceZones();
        const Clock::time_point rawDone = Clock::now();
        state.SetIterationTime(Timing::Microseconds(start, engineDone) * 1e-6);
        samples.Add(Timing::Microseconds(start, engineDone), Timing::Microseconds(rawStart, crowdDone),
                    Timing::Microseconds(crowdDone, rawDone));
        if (++frame % kFramesPerLeg == 0) {
            towardPlayer = !towardPlayer;
            scene.WalkAll(towardPlayer ? kPlayerPoint : kFarEnd);
            raw.WalkAll(towardPlayer ? kPlayerPoint : kFarEnd);
        }
    }
    const double engineMedian = Timing::Median(samples.engine);
    const double rawMedian = Timing::Median(samples.raw);
    state.counters["agents"] = kZombies;
    state.counters["colliders"] = static_cast<double>(scene.zones.size());
    state.counters["animators"] = static_cast<double>(scene.engine.Animation().AnimatorCount());
    state.counters["engine_us"] = engineMedian;
    state.counters["raw_us"] = rawMedian;
    state.counters["raw_crowd_us"] = Timing::Median(samples.crowd);
    state.counters["raw_zones_us"] = Timing::Median(samples.zones);
    state.counters["ratio"] = engineMedian / rawMedian;
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FightFrameAgainstRawWork)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
