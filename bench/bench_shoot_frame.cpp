// One frame of a real fight with the player firing a shotgun, against the raw library work of the
// same frame. The engine's frame is the game's own: the shipped game booted in process (boot scene,
// the first level, the lobby), the character holding the SPAS12, the fight's ShootState entered and
// the finger held down, so the state fires through its own timer, casts every pellet with its
// spread, takes hits by the zone rule and lands them on thirty EnemyControllers from the shipped
// templates, initialised and woken as the level's own are, walking at the character. The raw work:
// one crowd update of thirty agents on the same mesh, the hit zones' world transforms and bounds set
// in a collision world of its own from the poses the engine's frame produced, and on a frame that
// fired, the same pellet rays cast against that world. The two take turns every frame.
// docs/performance.md has the command, the figures and where the difference goes.
#include <benchmark/benchmark.h>

#include "support/AllocationCount.h"
#include "support/RawCrowd.h"
#include "support/RawHitZones.h"
#include "support/Timing.h"
#include "support/ScriptedPointer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "combat/CharacterTarget.h"
#include "combat/EnemyController.h"
#include "combat/LevelDesignController.h"
#include "combat/PlayerCharacterContainer.h"
#include "combat/ShootState.h"
#include "combat/ShootableTrigger.h"
#include "combat/ShootingPanel.h"
#include "core/Game.h"
#include "core/GlobalStateMachine.h"
#include "data/GameConfigs.h"
#include "data/WeaponData.h"
#include "data/WeaponsDataContainer.h"
#include "engine/content/RuntimeContent.h"
#include "engine/math/Quaternions.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/platform/CapturingLogSink.h"
#include "engine/platform/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/core/LoomDelayed.h"
#include "framework/core/LoomEngine.h"
#include "framework/inject/LoomInject.h"
#include "framework/log/A.h"
#include "persistence/LevelsPreset.h"
#include "screens/UIRootCanvas.h"

namespace {

using namespace engine;
using Tarnwick::EnemyController;
using Clock = zm::bench::Timing::Clock;
using zm::bench::Timing;

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr std::uint64_t kSeed = 7;
constexpr int kZombies = 30;
constexpr int kPellets = 8;
constexpr Tarnwick::WeaponType kWeapon = Tarnwick::WeaponType::SPAS12;
constexpr std::array<const char*, 4> kKinds = {"templates/enemies/Walker.json", "templates/enemies/Runner.json",
                                               "templates/enemies/Armored.json",
                                               "templates/enemies/Exploder.json"};
// The zombies never die: in the benchmark's copy of the content their health is this many times
// the shipped one (well over a million each), so every frame fights all thirty; a run's pellets
// deal some 6,000 in all.
constexpr const char* kHealthMultiplier = "100000";
// A zombie that comes this close to the character is put back at its start between two frames,
// well before it would stop to hit (StoppingDistance 1.8) or burst, so all thirty always walk.
constexpr float kRearmDistance = 4.0f;
constexpr int kEnoughFrames = 600;
// Long enough for every zombie to rise, start walking and to have been hit.
constexpr int kWarmUpFrames = 240;
constexpr int kTimedFrames = 6000;
constexpr std::size_t kMostSamples = 1u << 20;
const glm::vec2 kFinger{270.0f, 480.0f};
const glm::ivec2 kScreen{540, 960};

[[noreturn]] void Fail(const std::string& problem) {
    std::fprintf(stderr, "bench_shoot_frame: %s\n", problem.c_str());
    std::exit(1);
}

// Six rows of five in front of the character, from 12 to 22 m down the lane.
glm::vec3 StartOf(int zombie) {
    return {12.0f + static_cast<float>(zombie / 5) * 2.0f, 0.0f, -2.0f + static_cast<float>(zombie % 5)};
}

double Sum(const std::vector<double>& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0);
}

// The shipped content, copied once per program with the zombies' health multiplier raised, and
// read and checked as the program reads it.
class ToughContent {
public:
    static app::GameContent& Get() { return *Instance()._content; }
    // A folder removed with the copy when the program ends, by a failure's exit too.
    static std::filesystem::path ScratchFolder(const std::string& name) {
        const std::filesystem::path folder = Instance()._directory / name;
        std::filesystem::create_directories(folder);
        return folder;
    }

    ~ToughContent() {
        std::error_code ignored;
        std::filesystem::remove_all(_directory, ignored);
    }

    ToughContent(const ToughContent&) = delete;
    ToughContent& operator=(const ToughContent&) = delete;

private:
    static ToughContent& Instance() {
        static ToughContent content;
        return content;
    }

    ToughContent() {
        const std::filesystem::path shipped(ZM_CONTENT_DIR);
        const std::filesystem::path configs = shipped / "configs/GameConfigs.json";
        if (!std::filesystem::exists(configs)) {
            Fail("no content at " + shipped.string() + " (configs/GameConfigs.json is missing)");
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "zm-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            Fail("cannot create a temporary directory");
        }
        _directory = pattern;
        std::filesystem::copy(shipped, _directory / "content", std::filesystem::copy_options::recursive);
        RaiseHealth(_directory / "content/configs/GameConfigs.json");
        _content = std::make_unique<app::GameContent>(_directory / "content");
        _content->LoadAll();
        if (_content->Report().HasErrors()) {
            Fail("the content has errors: " + _content->Report().ToString());
        }
    }

    // A plain text edit: the record carries comments, which a JSON round trip would drop. (A
    // std::regex here trips GCC 12's false uninitialised warning in the sanitizer build.)
    static void RaiseHealth(const std::filesystem::path& file) {
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        std::string content = text.str();
        const std::string key = "\"TotalZombiesHealthMultiplier\"";
        const std::size_t at = content.find(key);
        const std::size_t colon = at == std::string::npos ? at : content.find(':', at + key.size());
        if (colon == std::string::npos) {
            Fail(file.string() + " has no TotalZombiesHealthMultiplier");
        }
        const std::size_t valueStart = content.find_first_not_of(" \t", colon + 1);
        const std::size_t valueEnd = content.find_first_not_of("0123456789.eE+-", valueStart);
        content.replace(valueStart, valueEnd - valueStart, kHealthMultiplier);
        std::ofstream(file, std::ios::binary) << content;
    }

    std::filesystem::path _directory;
    std::unique_ptr<app::GameContent> _content;
};

// The game booted in process into the first level's fight: the framework's process-wide state set
// up as the program sets it, the boot scene and the level loaded through the build list, thirty
// zombies initialised like the level's own and woken, the character with the shotgun, the finger
// down.
class BootedFight {
public:
    BootedFight() : _storageDir(ToughContent::ScratchFolder("save-" + std::to_string(++_boots))) {
        app::GameContent& content = ToughContent::Get();
        Loom::Core::LoomEngine::Reset();
        Loom::Inject::LoomInject::SetInjector(nullptr);
        Loom::A::SetSink(&_log);
        Loom::A::ResetSettings();
        Loom::Core::LoomEngine::SetTime(&engine.GetTime());
        Loom::Core::LoomEngine::SetObjectFinder(
            [this](std::string_view name) { return engine.Scenes().FindNode(name, true) != nullptr; });
        Random::Shared().Seed(kSeed);
        engine.SetInputBackend(&pointer);
        engine.GetInput().SetScreenSize(kScreen);
        SceneLoading& loading = engine.Loading();
        loading.SetContent(&content.Root(), &content.Scenes());
        loading.Catalog().Add("Boot", std::string(app::GameContent::kBootScene));
        using Tarnwick::LevelsPreset;
        if (const auto* levels = content.Data().Records().Find<LevelsPreset>(LevelsPreset::kPath)) {
            levels->AddScenesTo(loading.Catalog());
        }
        _runtime = std::make_unique<RuntimeContent>(engine.Scenes(), content.Templates(),
                                                    content.Data().Records());
        engine.SetContent(_runtime.get());
        if (!_storage.Open(_storageDir / "save.db").ok) {
            Fail("cannot open a save file in " + _storageDir.string());
        }
        engine.SetStorage(&_storage);
        Boot();
        EnterFight();
    }

    ~BootedFight() {
        engine.Shutdown();
        engine.SetStorage(nullptr);
        Loom::Core::LoomEngine::Reset();
        Loom::A::SetSink(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(_storageDir, ignored);
    }

    BootedFight(const BootedFight&) = delete;
    BootedFight& operator=(const BootedFight&) = delete;

    Tarnwick::ShootState& Fight() const { return *_fight; }
    const std::vector<EnemyController*>& Zombies() const { return _zombies; }
    const NavMeshSurface& Surface() const { return *_surface; }
    glm::vec3 PlayerPoint() const { return _player->GetNode().Position(); }

    // Between frames, untimed: each zombie that came too close walks again from its start.
    // Returns the indices of those put back.
    const std::vector<int>& Rearm() {
        _rearmed.clear();
        const glm::vec3 player = PlayerPoint();
        for (int i = 0; i < kZombies; ++i) {
            EnemyController& zombie = *_zombies[static_cast<std::size_t>(i)];
            glm::vec3 offset = zombie.GetNode().Position() - player;
            offset.y = 0.0f;
            if (!zombie.IsActivated || glm::length(offset) > kRearmDistance) {
                continue;
            }
            NavMeshAgent& agent = *zombie.GetNode().GetComponent<NavMeshAgent>();
            if (!agent.Warp(StartOf(i)) || !agent.SetDestination(player)) {
                Fail("a zombie could not be put back at its start");
            }
            _rearmed.push_back(i);
        }
        return _rearmed;
    }

    // Stops the program unless the scene is the whole fight: thirty zombies awake, walking, alive
    // and on the mesh with their zones in the world, the character in its aiming state with the
    // shotgun, the state firing with pellets that find zones, and no error in the game's log.
    void CheckComplete(int shotsBefore, int hitsBefore) const {
        for (const CapturingLogSink::Record& record : _log.Records()) {
            if (record.Severity == LogSeverity::Error) {
                Fail("the game logged an error: " + record.Text);
            }
        }
        int walking = 0;
        for (const EnemyController* zombie : _zombies) {
            const NavMeshAgent* agent = zombie->GetNode().GetComponent<NavMeshAgent>();
            const Animator* animator = zombie->GetAnimator();
            if (zombie->IsKilled) {
                Fail("a zombie died: the fight thinned out");
            }
            walking += zombie->IsActivated && zombie->IsMoving() && agent != nullptr && agent->IsOnNavMesh() &&
                               animator != nullptr && animator->GetCurrentStateName() == "Walk"
                           ? 1
                           : 0;
        }
        if (walking < kZombies) {
            Fail("only " + std::to_string(walking) + " of " + std::to_string(kZombies) + " zombies walking");
        }
        if (_player->StateName() != "PlayerAimingState" || _player->GetCurrentWeaponType() != kWeapon) {
            Fail("the character is not aiming the shotgun (state " + std::string(_player->StateName()) + ")");
        }
        if (_fight->Shots() <= shotsBefore) {
            Fail("the character fired no shot");
        }
        if (_fight->Hits() <= hitsBefore) {
            Fail("no pellet found a zone");
        }
        if (_fight->LastShotRays().size() != static_cast<std::size_t>(kPellets)) {
            Fail("a shot cast " + std::to_string(_fight->LastShotRays().size()) + " rays, not " +
                 std::to_string(kPellets));
        }
    }

    // The heap allocations of each thing the game makes for a shot, made once more through the
    // game's own calls after the timed frames: the firing (its animation trigger, the recoil
    // routine and the muzzle flash), a bullet trail, a pellet's delayed call, a damage number.
    struct Creations {
        std::size_t firing = 0;
        std::size_t trail = 0;
        std::size_t delayedCall = 0;
        std::size_t damageNumber = 0;
    };
    Creations MeasureCreations() const {
        auto count = [](auto&& make) {
            const std::size_t before = zm::test::AllocationCount();
            make();
            return zm::test::AllocationCount() - before;
        };
        const glm::vec3 ahead = PlayerPoint() + glm::vec3(10.0f, 1.0f, 0.0f);
        Tarnwick::ShootingPanel& panel = _game->GetUIRoot()->GetPanel<Tarnwick::ShootingPanel>();
        Creations made;
        made.firing = count([&] { _player->PlayFiringAnimation(); });
        made.trail = count([&] { _player->CreateBulletTrail(ahead); });
        made.delayedCall = count([&] {
            // What the state hands over: itself, its liveness and the pellet's hit.
            const Tarnwick::ShootState::ShotResult shot;
            const std::weak_ptr<bool> alive;
            const Tarnwick::ShootState* state = _fight;
            Loom::LoomDelayed::Call(Tarnwick::ShootState::kPelletDelay, [state, alive, shot] {
                benchmark::DoNotOptimize(state);
                benchmark::DoNotOptimize(alive);
                benchmark::DoNotOptimize(shot);
            });
        });
        made.damageNumber = count([&] { panel.SpawnDamageNumber(7, ahead); });
        return made;
    }

    // Every zombie's health together: it drops in a frame where pellets land.
    float HealthLeft() const {
        float total = 0.0f;
        for (const EnemyController* zombie : _zombies) {
            total += zombie->Health();
        }
        return total;
    }

private:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.RunFrame(kFrameTime);
        }
    }

    void Boot() {
        engine.Loading().LoadSceneAsync("Boot");
        for (int i = 0; i < kEnoughFrames && _game == nullptr; ++i) {
            Frames(1);
            const auto games = engine.Scenes().FindObjectsOfType<Tarnwick::Game>();
            _game = games.empty() ? nullptr : games.front();
        }
        if (_game == nullptr) {
            Fail("the boot scene brought up no game");
        }
        for (int i = 0; i < kEnoughFrames && !engine.Conditions().Holds("LobbyState"); ++i) {
            Frames(1);
        }
        if (!engine.Conditions().Holds("LobbyState")) {
            Fail("the game never reached the first level's lobby");
        }
    }

    void EnterFight() {
        Tarnwick::GlobalStateMachine& flow = *_game->GetSM();
        Tarnwick::BetweenStatesData& data = flow.StatesData();
        _level = data.LevelController.Get();
        _player = data.PlayerCharacter.Get();
        if (_level == nullptr || _player == nullptr) {
            Fail("the first level has no level controller or no character");
        }
        const Tarnwick::WeaponsDataContainer* weapons = _game->gameConfigs->WeaponsDataContainer.Get();
        const Tarnwick::WeaponData* shotgun = weapons != nullptr ? weapons->GetWeaponData(kWeapon) : nullptr;
        if (shotgun == nullptr || shotgun->ShotFractionAmount != kPellets) {
            Fail("the SPAS12 is missing from the weapons or does not fire eight pellets");
        }
        _player->CreateWeapon(kWeapon);
        const auto surfaces = engine.Scenes().FindObjectsOfType<NavMeshSurface>();
        if (surfaces.empty()) {
            Fail("the first level has no NavMeshSurface");
        }
        _surface = surfaces.front();
        PlaceZombies(data);
        flow.Enter<Tarnwick::ShootState>(true);
        _fight = dynamic_cast<Tarnwick::ShootState*>(flow.GetStateNamed("ShootState"));
        if (_fight == nullptr || !flow.IsActive("ShootState")) {
            Fail("the fight did not start");
        }
        // The level's own wave stays asleep: the thirty below are the fight.
        _level->StopSpawn();
        for (EnemyController* zombie : _zombies) {
            zombie->Activate();
        }
        pointer.Press(kFinger);
    }

    // As the level's set-up does with its own zombies: each is placed in the level, woken into its
    // skin, and in a later frame initialised against the character and hidden until it is woken.
    void PlaceZombies(Tarnwick::BetweenStatesData& data) {
        Node* parent = _level->GetNode().FindInChildren("Zombies", true);
        if (parent == nullptr) {
            parent = &_level->GetNode();
        }
        for (int i = 0; i < kZombies; ++i) {
            auto zombie = _runtime->Instantiate(TemplateRef{kKinds[static_cast<std::size_t>(i) % kKinds.size()]},
                                                StartOf(i), Quaternions::Euler(0.0f, -90.0f, 0.0f), parent);
            if (!zombie) {
                Fail(zombie.Error());
            }
            auto* controller = zombie->GetComponent<EnemyController>();
            if (controller == nullptr || zombie->GetComponent<NavMeshAgent>() == nullptr) {
                Fail(std::string(kKinds[static_cast<std::size_t>(i) % kKinds.size()]) +
                     " has no EnemyController or NavMeshAgent on its root");
            }
            _zombies.push_back(controller);
        }
        // The replaced built-in models are released at the frame's end, before the zones are taken.
        Frames(1);
        _characterTarget = std::make_unique<Tarnwick::CharacterTarget>(data);
        for (EnemyController* zombie : _zombies) {
            zombie->SetStage(0);
            zombie->Init(*_game->gameConfigs, *_game->GetSM(), _game->GetUIRoot(), _game->mainSB, *_characterTarget);
            data.EnemiesOnScene.emplace_back(zombie);
            zombie->GetNode().SetActive(false);
        }
    }

    static inline int _boots = 0;
    // Before the engine, which may still reach them as it shuts down.
    std::filesystem::path _storageDir;
    CapturingLogSink _log;
    KeyValueStore _storage;
    std::unique_ptr<RuntimeContent> _runtime;

public:
    zm::test::ScriptedPointer pointer;
    Engine engine;

private:
    std::unique_ptr<Tarnwick::CharacterTarget> _characterTarget;
    Tarnwick::Game* _game = nullptr;
    Tarnwick::LevelDesignController* _level = nullptr;
    Tarnwick::PlayerCharacterContainer* _player = nullptr;
    Tarnwick::ShootState* _fight = nullptr;
    const NavMeshSurface* _surface = nullptr;
    std::vector<EnemyController*> _zombies;
    std::vector<int> _rearmed;
};

// The libraries alone: a crowd of their own on a mesh built from the same surface, with thirty
// agents asked for what the zombies' agents are, and a collision world holding the zombies' hit
// zones, placed where the engine's frame left them, against which a shot's rays are cast again.
class RawFrame {
public:
    explicit RawFrame(const BootedFight& fight) : _crowd(fight.Surface()), _zones(ZonesOf(fight)), _fight(fight) {
        for (const EnemyController* zombie : fight.Zombies()) {
            _agents.push_back(AddAgent(*zombie, zombie->GetNode().Position()));
        }
    }

    // Untimed, as the engine's side was: the agents of the zombies put back start again from there.
    void Rearm(const std::vector<int>& zombies) {
        for (int i : zombies) {
            const auto slot = static_cast<std::size_t>(i);
            _crowd.Remove(_agents[slot]);
            _agents[slot] = AddAgent(*_fight.Zombies()[slot], StartOf(i));
        }
    }

    // Copies the hit zones' poses out of the scene (not timed); returns how many changed.
    std::size_t TakePoses() { return _zones.TakePoses(); }
    void StepCrowd(float deltaTime) { _crowd.Step(deltaTime); }
    void PlaceZones() { _zones.PlaceZones(); }

    // The shot's pellets again, all hits each; returns the hits found.
    int CastRays(const std::vector<Tarnwick::ShootState::PelletRay>& rays) {
        int hits = 0;
        for (const Tarnwick::ShootState::PelletRay& ray : rays) {
            hits += _zones.CastAll(ray.origin, ray.direction);
        }
        return hits;
    }

    std::size_t ZoneCount() const { return _zones.ZoneCount(); }

    int ActiveAgents() const {
        return static_cast<int>(
            std::count_if(_agents.begin(), _agents.end(), [this](int index) { return _crowd.IsActive(index); }));
    }

private:
    static std::vector<Collider*> ZonesOf(const BootedFight& fight) {
        std::vector<Collider*> zones;
        for (const EnemyController* zombie : fight.Zombies()) {
            zombie->GetNode().GetComponentsInChildren(zones);
        }
        return zones;
    }

    int AddAgent(const EnemyController& zombie, const glm::vec3& start) {
        const int index = _crowd.Add(*zombie.GetNode().GetComponent<NavMeshAgent>(), start);
        _crowd.Walk(index, _fight.PlayerPoint());
        return index;
    }

    zm::bench::RawCrowd _crowd;
    zm::bench::RawHitZones _zones;
    const BootedFight& _fight;
    std::vector<int> _agents;
};

// What one kind of frame cost: the engine's and the raw times, and the engine's heap allocations.
struct FrameKind {
    FrameKind() {
        engine.reserve(kMostSamples);
        raw.reserve(kMostSamples);
    }

    void Add(double engineFrame, double rawFrame, std::size_t allocated) {
        if (engine.size() < kMostSamples) {
            engine.push_back(engineFrame);
            raw.push_back(rawFrame);
        }
        allocations += allocated;
        ++frames;
    }

    double AllocationsPerFrame() const {
        return frames == 0 ? 0.0 : static_cast<double>(allocations) / static_cast<double>(frames);
    }

    std::vector<double> engine;
    std::vector<double> raw;
    std::size_t allocations = 0;
    std::size_t frames = 0;
};

void BM_ShootFrameAgainstRawWork(benchmark::State& state) {
    BootedFight fight;
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        fight.Rearm();
        fight.engine.RunFrame(kFrameTime);
    }
    fight.CheckComplete(0, 0);
    RawFrame raw(fight);
    std::size_t moved = 0;
    for (int frame = 0; frame < kWarmUpFrames / 2; ++frame) {
        raw.Rearm(fight.Rearm());
        fight.engine.RunFrame(kFrameTime);
        moved = raw.TakePoses();
        raw.StepCrowd(kFrameTime);
        raw.PlaceZones();
    }
    if (raw.ZoneCount() < kZombies * 6u || moved < raw.ZoneCount() / 2 || raw.ActiveAgents() != kZombies) {
        Fail("the hit zones do not follow the walk (" + std::to_string(moved) + " of " +
             std::to_string(raw.ZoneCount()) + " moved) or the raw crowd is short");
    }

    // Frames in which the state fired, frames in which pellets of an earlier shot landed (the
    // damage, the hit effects and numbers), and the rest, where only the fight's steady work runs.
    FrameKind shot;
    FrameKind landed;
    FrameKind quiet;
    FrameKind all;
    const int shotsBefore = fight.Fight().Shots();
    const int hitsBefore = fight.Fight().Hits();
    int rawHits = 0;
    for (auto _ : state) {
        raw.Rearm(fight.Rearm());
        const int shots = fight.Fight().Shots();
        const float health = fight.HealthLeft();
        const std::size_t before = zm::test::AllocationCount();
        const Clock::time_point start = Clock::now();
        fight.engine.RunFrame(kFrameTime);
        const Clock::time_point engineDone = Clock::now();
        const std::size_t allocated = zm::test::AllocationCount() - before;
        const bool fired = fight.Fight().Shots() != shots;
        raw.TakePoses();
        const Clock::time_point rawStart = Clock::now();
        raw.StepCrowd(kFrameTime);
        raw.PlaceZones();
        if (fired) {
            rawHits += raw.CastRays(fight.Fight().LastShotRays());
        }
        const Clock::time_point rawDone = Clock::now();
        const double engineUs = Timing::Microseconds(start, engineDone);
        const double rawUs = Timing::Microseconds(rawStart, rawDone);
        state.SetIterationTime(engineUs * 1e-6);
        FrameKind& kind = fired ? shot : (fight.HealthLeft() < health ? landed : quiet);
        kind.Add(engineUs, rawUs, allocated);
        all.Add(engineUs, rawUs, allocated);
    }
    fight.CheckComplete(shotsBefore, hitsBefore);
    if (shot.frames == 0 || landed.frames == 0 || rawHits == 0) {
        Fail("the timed frames fired no shot, landed no pellet, or the raw rays found no zone");
    }
    const int shots = fight.Fight().Shots() - shotsBefore;
    const int hits = fight.Fight().Hits() - hitsBefore;
    state.counters["zombies"] = kZombies;
    state.counters["zones"] = static_cast<double>(raw.ZoneCount());
    state.counters["shots"] = shots;
    state.counters["pellet_hits"] = hits;
    state.counters["raw_hits_per_shot"] = static_cast<double>(rawHits) / static_cast<double>(shot.frames);
    state.counters["ratio"] = Sum(all.engine) / Sum(all.raw);
    state.counters["ratio_median"] = Timing::Median(all.engine) / Timing::Median(all.raw);
    state.counters["engine_us"] = Sum(all.engine) / static_cast<double>(all.engine.size());
    state.counters["raw_us"] = Sum(all.raw) / static_cast<double>(all.raw.size());
    state.counters["quiet_engine_us"] = Timing::Median(quiet.engine);
    state.counters["quiet_raw_us"] = Timing::Median(quiet.raw);
    state.counters["shot_engine_us"] = Timing::Median(shot.engine);
    state.counters["shot_raw_us"] = Timing::Median(shot.raw);
    state.counters["landed_engine_us"] = Timing::Median(landed.engine);
    state.counters["landed_raw_us"] = Timing::Median(landed.raw);
    state.counters["shot_frames"] = static_cast<double>(shot.frames);
    state.counters["landed_frames"] = static_cast<double>(landed.frames);
    state.counters["quiet_frames"] = static_cast<double>(quiet.frames);
    // What a shot costs in the heap, fired and landed: the game's muzzle flash, trails, delayed
    // pellet calls, damage numbers and hit effects, and the engine lists they grow.
    state.counters["allocs_per_shot"] =
        static_cast<double>(shot.allocations + landed.allocations) / static_cast<double>(shots);
    state.counters["allocs_quiet_frame"] = quiet.AllocationsPerFrame();
    const BootedFight::Creations made = fight.MeasureCreations();
    state.counters["allocs_firing"] = static_cast<double>(made.firing);
    state.counters["allocs_trail"] = static_cast<double>(made.trail);
    state.counters["allocs_delayed_call"] = static_cast<double>(made.delayedCall);
    state.counters["allocs_damage_number"] = static_cast<double>(made.damageNumber);
    state.counters["allocs_shot_frame"] = shot.AllocationsPerFrame();
    state.counters["allocs_landed_frame"] = landed.AllocationsPerFrame();
    state.counters["allocs_per_frame"] = all.AllocationsPerFrame();
}
// A fixed count, so that every run covers a hundred seconds of fight (some 120 shots), never the
// single frame the library would try first.
BENCHMARK(BM_ShootFrameAgainstRawWork)->UseManualTime()->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
