#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "combat/StageData.h"
#include "engine/content/FieldList.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace Tarnwick {

class EnemyController;
class IGlobalFlow;
struct GameConfigs;
struct SaveBox;

// The level scene's description of its stages, on the level's "Stage" object: one per level scene.
// Levels run along world +X, so stages follow each other in x and every end point faces +X.
// It also runs each stage's wave: it shares the stage's reward among its zombies, wakes them one
// every SpawnDelay while fewer than SimultaneouslyAmount walk, and says when the stage is cleared.
class LevelDesignController : public engine::Component {
public:
    // Persistent storage key of the number of stages won over all time.
    static constexpr std::string_view WAVES_PASSED_FOR_ALL_TIME = "WAVES_PASSED_FOR_ALL_TIME";

    std::vector<StageData> Stages;
    std::int32_t CurrentPlayerStage = 0;

    void Init(const GameConfigs& gameConfigs, SaveBox& mainSB, IGlobalFlow& globalSM);
    // Starts the current stage's wave; `onStageCleared` runs once its last zombie has died.
    void SpawnCurrentWave(std::function<void()> onStageCleared);
    void ZombieDead(EnemyController& zombie);
    // The level is over: the waking stops and nobody left in the queue wakes.
    void StopSpawn();
    bool IsLastStage() const;
    // Adds this level's stages to the all-time count in storage.
    void SaveNewWavesAmount();

    // The stage's reward: r x m x (steps + 1) times the next weapon's price, steps growing every
    // LevelOfIncrease levels.
    static std::int32_t StageReward(const GameConfigs& gameConfigs, const SaveBox& mainSB);
    // `total` shared among `count` zombies; the last one carries the remainder.
    static std::vector<std::int32_t> SplitReward(std::int32_t total, std::size_t count);

    // What the dump shows of the current wave.
    int AliveCount() const;
    int ToWakeCount() const { return static_cast<int>(_enemiesToWakeup.size()); }
    std::int32_t RewardLeft() const;
    bool IsSpawningWave() const { return _isSpawningWave; }

    // The authoring command "Grab All Stage Enemies": hands `enemies` (every zombie of the level,
    // inactive ones included, in hierarchy order) to the stages by world x. Stage i takes the
    // zombies from its end point's x to the next stage's, both included; the last stage takes the
    // rest, and with one stage or none stage 0 takes them all (a missing stage 0 is added). A stage
    // without an end point is logged and keeps its group; the stage before it then reaches to the
    // next stage that has one. Returns the indices of the stages whose groups were replaced.
    std::vector<std::size_t> GrabAllStageEnemies(std::span<EnemyController* const> enemies);

    static void DeclareFields(engine::FieldList<LevelDesignController>& fields);
    // A level without stages, or a zombie in two stages' groups (the later stage could never be
    // cleared), is an error. A zombie below the controller's node that no stage lists is a warning:
    // it would stay hidden and its stage would clear without it.
    void Validate(const engine::JsonReader& source) const;

protected:
    void Update() override;

private:
    engine::Routine SpawnRoutine(std::function<void()> onStageCleared);
    // The current stage's group, or null past the last stage.
    EnemiesGroup* CurrentGroup();
    const EnemiesGroup* CurrentGroup() const;
    bool IsQueued(const EnemyController* zombie) const;
    // Appends the first zombie of the group that is neither awake, dead nor queued.
    void QueueNextSleeper(EnemiesGroup& group);
    void TopUpQueue(EnemiesGroup& group);
    void WakeFromQueue(float deltaTime);

    void ReportZombiesInTwoGroups(const engine::JsonReader& stages) const;
    void ReportZombiesInNoGroup(const engine::JsonReader& stages) const;
    // The first stage after `stage` that has an end point, or Stages.size().
    std::size_t NextStageWithEndPoint(std::size_t stage) const;

    static constexpr std::size_t kQueueCapacity = 10;

    std::function<void()> _onStageCleared;
    std::vector<engine::Handle<EnemyController>> _enemiesToWakeup;
    engine::RoutineHandle _spawnRoutine;
    float _spawnDelay = 0.0f;
    float _spawnTimer = 0.0f;
    bool _isSpawningWave = false;
    const GameConfigs* _gameConfigs = nullptr;
    SaveBox* _mainSB = nullptr;
};

}  // namespace Tarnwick
