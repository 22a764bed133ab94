/*
 * Runs the zombie waves of a level and assigns the level's zombies to its stages. SpawnCurrentWave
 * shares out the reward and starts a routine that queues the first batch; after that Update tops
 * up the queue and wakes sleepers from it, at most one per frame. ZombieDead takes each dead
 * zombie out of the current group, and an emptied group ends the wave and calls the stored
 * callback. All of this works on the group that CurrentPlayerStage selects, so that index has to
 * be set before a wave starts. Validation and GrabAllStageEnemies work on the stage lists and need
 * no running wave.
 */
#include "combat/LevelDesignController.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "combat/EnemyController.h"
#include "data/GameConfigs.h"
#include "data/UpgradesController.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/log/A.h"
#include "persistence/SaveBox.h"
#include "persistence/SavedNumber.h"

namespace Tarnwick {

namespace {

constexpr std::string_view kSender = "[LevelDesignController]";

using EnemyList = std::vector<engine::Handle<EnemyController>>;

EnemyList ToHandles(std::span<EnemyController* const> enemies) {
    return EnemyList(enemies.begin(), enemies.end());
}

// Moves the zombies whose world x lies in [from, to] (in either order) out of `working`.
EnemyList TakeBetween(std::vector<EnemyController*>& working, float from, float to) {
    // The bounds are sorted so that end points given in descending x still form a valid range.
    const float low = std::min(from, to);
    const float high = std::max(from, to);
    EnemyList taken;
    // The predicate runs once for each element, so it can also collect what it removes. It reads
    // the position of every pointer, so `working` must hold no null.
    std::erase_if(working, [&](EnemyController* enemy) {
        const float x = enemy->GetNode().Position().x;
        if (x < low || x > high) {
            return false;
        }
        taken.emplace_back(enemy);
        return true;
    });
    return taken;
}

bool IsInAGroup(const std::vector<StageData>& stages, const EnemyController* enemy) {
    return std::any_of(stages.begin(), stages.end(), [enemy](const StageData& stage) {
        const EnemyList& enemies = stage.EnemiesGroup.Enemies;
        return std::any_of(
            enemies.begin(), enemies.end(),
            [enemy](const engine::Handle<EnemyController>& listed) { return listed.Get() == enemy; });
    });
}

}  // namespace

void LevelDesignController::DeclareFields(engine::FieldList<LevelDesignController>& fields) {
    fields.Add("Stages", &LevelDesignController::Stages);
}

void LevelDesignController::Validate(const engine::JsonReader& source) const {
    const engine::JsonReader stages = source.Field("Stages");
    // With no stages every zombie would be reported as ungrouped, so the one error that explains
    // it is enough.
    if (Stages.empty()) {
        stages.Error("a level needs at least one stage");
        return;
    }
    ReportZombiesInTwoGroups(stages);
    ReportZombiesInNoGroup(stages);
}

void LevelDesignController::ReportZombiesInNoGroup(const engine::JsonReader& stages) const {
    std::vector<EnemyController*> enemies;
    // Inactive nodes are included because zombies are hidden until their wave and would otherwise
    // be missed.
    GetNode().GetComponentsInChildren(enemies, /*includeInactive=*/true);
    for (const EnemyController* enemy : enemies) {
        if (!IsInAGroup(Stages, enemy)) {
            stages.Warning(
                fmt::format("the zombie \"{}\" is in no stage group: it stays hidden and its stage clears "
                            "without it (grab-stage-enemies fills the groups)",
                            enemy->GetNode().TreePath()));
        }
    }
}

void LevelDesignController::ReportZombiesInTwoGroups(const engine::JsonReader& stages) const {
    // Pairs each zombie with the first stage that listed it. A third listing is therefore reported
    // against that first stage too, and a repeat within one group is caught in the same way.
    std::vector<std::pair<const EnemyController*, std::size_t>> seen;
    for (std::size_t stage = 0; stage < Stages.size(); ++stage) {
        const auto& enemies = Stages[stage].EnemiesGroup.Enemies;
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            const EnemyController* enemy = enemies[i].Get();
            if (enemy == nullptr) {
                continue;
            }
            const auto earlier = std::find_if(seen.begin(), seen.end(),
                                              [&](const auto& entry) { return entry.first == enemy; });
            if (earlier != seen.end()) {
                stages.Element(stage)
                    .Field("EnemiesGroup")
                    .Field("Enemies")
                    .Element(i)
                    .Error(fmt::format("zombie \"{}\" is in the group of stage {} already",
                                       enemy->GetNode().Name(), earlier->second));
                continue;
            }
            seen.emplace_back(enemy, stage);
        }
    }
}

void LevelDesignController::Init(const GameConfigs& gameConfigs, SaveBox& mainSB, IGlobalFlow& /*globalSM*/) {
    // Only the addresses are kept, so the configs and the save box must outlive this component.
    // Until they are set, SpawnCurrentWave hands out no rewards.
    _gameConfigs = &gameConfigs;
    _mainSB = &mainSB;
    _enemiesToWakeup.reserve(kQueueCapacity);
}

// The integer division makes the reward rise in steps. With LevelOfIncrease 5, display level 11
// gives 10 / 5 = 2 steps and a factor of 3, and levels 11 to 15 share it. If
// LevelsMultiplierIncrease is 1.5, RewardForZombieMultiplier 0.5 and the upgrade cost 200, the
// total is (1.5 x 3) x (0.5 x 200) = 450. A LevelOfIncrease of 0 means no steps, and a missing
// upgrades controller makes the reward 0.
std::int32_t LevelDesignController::StageReward(const GameConfigs& gameConfigs, const SaveBox& mainSB) {
    const std::int32_t k = gameConfigs.LevelOfIncrease;
    const std::int32_t steps = k != 0 ? (mainSB.displayLevelIndex - 1) / k : 0;
    const UpgradesController* upgrades = gameConfigs.UpgradesController.Get();
    const float price =
        upgrades != nullptr ? static_cast<float>(upgrades->GetUpgradeCost(mainSB.boughtWeapons)) : 0.0f;
    const float total = (gameConfigs.LevelsMultiplierIncrease * static_cast<float>(steps + 1)) *
                        (gameConfigs.RewardForZombieMultiplier * price);
    return SavedNumber::FromReal(std::floor(total), "the stage reward");
}

std::vector<std::int32_t> LevelDesignController::SplitReward(std::int32_t total, std::size_t count) {
    if (count == 0) {
        return {};
    }
    // A float division of a total near the range's edge rounds up past it.
    const std::int32_t per =
        SavedNumber::FromReal(static_cast<float>(total) / static_cast<float>(count), "the stage reward");
    std::vector<std::int32_t> rewards(count, per);
    // Taking the last share as a difference keeps the sum equal to `total` however the division
    // was rounded. With 100 for three zombies and a share of 33, the rewards are 33, 33 and 34.
    rewards.back() = total - static_cast<std::int32_t>(count - 1) * per;
    return rewards;
}

void LevelDesignController::SpawnCurrentWave(std::function<void()> onStageCleared) {
    _isSpawningWave = false;
    // A routine left from an earlier wave would go on adding zombies to the queue that is cleared
    // below.
    _spawnRoutine.Stop();
    if (EnemiesGroup* group = CurrentGroup();
        group != nullptr && _gameConfigs != nullptr && _mainSB != nullptr) {
        // There is one reward per list entry, so the same index serves both lists. An entry whose
        // handle is empty still uses up its share.
        const auto rewards = SplitReward(StageReward(*_gameConfigs, *_mainSB), group->Enemies.size());
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            if (EnemyController* zombie = group->Enemies[i].Get()) {
                zombie->SetReward(rewards[i]);
            }
        }
    }
    _enemiesToWakeup.clear();
    _spawnRoutine = StartRoutine(SpawnRoutine(std::move(onStageCleared)));
}

// The first batch joins the queue one zombie a frame; then the per-frame waking takes over.
engine::Routine LevelDesignController::SpawnRoutine(std::function<void()> onStageCleared) {
    _onStageCleared = std::move(onStageCleared);
    co_await engine::WaitFrame{};
    // The group is looked up after the wait, so it belongs to the stage that is current by then.
    EnemiesGroup* group = CurrentGroup();
    if (group == nullptr) {
        co_return;
    }
    _spawnDelay = group->SpawnDelay;
    // A negative amount is raised to 0 first; cast directly to an unsigned type it would become a
    // huge limit.
    const std::size_t max = static_cast<std::size_t>(std::max(group->SimultaneouslyAmount, 0));
    for (std::size_t i = 0; i < max && i < group->Enemies.size(); ++i) {
        _enemiesToWakeup.push_back(group->Enemies[i]);
        co_await engine::WaitFrame{};
    }
    // Set only after the batch is queued. The loop above does not check for zombies already in the
    // queue, so a top-up running beside it could enter one twice.
    _isSpawningWave = true;
}

void LevelDesignController::Update() {
    if (!_isSpawningWave) {
        return;
    }
    if (EnemiesGroup* group = CurrentGroup(); group != nullptr && !group->Enemies.empty()) {
        TopUpQueue(*group);
    }
    if (_isSpawningWave && !_enemiesToWakeup.empty()) {
        WakeFromQueue(GetEngine()->GetTime().DeltaTime());
    }
}

// Zombies waiting in the queue do not count, so a thin field fills the queue within a few frames.
void LevelDesignController::TopUpQueue(EnemiesGroup& group) {
    const auto awake = std::count_if(group.Enemies.begin(), group.Enemies.end(), [](const auto& handle) {
        return handle && !handle->IsKilled && handle->IsActivated;
    });
    // The count of awake zombies is signed, so a surplus gives a negative number and no pass: with
    // an amount of 3, one awake means two passes and five awake means none.
    for (auto missing = group.SimultaneouslyAmount - awake; missing > 0; --missing) {
        QueueNextSleeper(group);
    }
}

void LevelDesignController::WakeFromQueue(float deltaTime) {
    _spawnTimer += deltaTime;
    if (_spawnTimer < _spawnDelay) {
        return;
    }
    _spawnTimer = 0.0f;
    engine::Handle<EnemyController> next = _enemiesToWakeup.front();
    _enemiesToWakeup.erase(_enemiesToWakeup.begin());
    // A queued zombie may have been destroyed or activated in the meantime. Its entry is then
    // dropped, and it has still used this turn.
    if (next && !next->IsActivated) {
        next->Activate();
    }
}

// Searches in list order and adds at most one zombie; if no sleeper is left the queue stays as it
// was.
void LevelDesignController::QueueNextSleeper(EnemiesGroup& group) {
    for (const auto& handle : group.Enemies) {
        if (handle && !handle->IsActivated && !handle->IsKilled && !IsQueued(handle.Get())) {
            _enemiesToWakeup.push_back(handle);
            return;
        }
    }
}

bool LevelDesignController::IsQueued(const EnemyController* zombie) const {
    return std::any_of(_enemiesToWakeup.begin(), _enemiesToWakeup.end(),
                       [zombie](const auto& queued) { return queued.Get() == zombie; });
}

void LevelDesignController::ZombieDead(EnemyController& zombie) {
    EnemiesGroup* group = CurrentGroup();
    if (group == nullptr) {
        return;
    }
    std::erase_if(group->Enemies, [&zombie](const auto& handle) { return handle.Get() == &zombie; });
    if (!group->Enemies.empty()) {
        QueueNextSleeper(*group);
        return;
    }
    // Cleared before the callback runs, so that Update does no waking for the finished wave.
    _isSpawningWave = false;
    if (_onStageCleared) {
        // The callback may start the next wave, which replaces it.
        const std::function<void()> cleared = _onStageCleared;
        cleared();
    }
}

// The waking stops with the routine and the queue empties: a lost level's frozen zombies would
// otherwise count as asleep and be woken again.
void LevelDesignController::StopSpawn() {
    _spawnRoutine.Stop();
    _isSpawningWave = false;
    _enemiesToWakeup.clear();
}

bool LevelDesignController::IsLastStage() const {
    return CurrentPlayerStage + 1 == static_cast<std::int32_t>(Stages.size());
}

void LevelDesignController::SaveNewWavesAmount() {
    engine::KeyValueStore* storage = GetEngine() != nullptr ? GetEngine()->Storage() : nullptr;
    if (storage == nullptr) {
        return;
    }
    // A key not stored yet counts as 0, so the first win stores just this level's number of
    // stages.
    storage->SetInt(WAVES_PASSED_FOR_ALL_TIME,
                    SavedNumber::Add(storage->GetInt(WAVES_PASSED_FOR_ALL_TIME, 0),
                                     static_cast<std::int64_t>(Stages.size()), WAVES_PASSED_FOR_ALL_TIME));
}

// The pointer leads into Stages, so it is good only until that vector is resized or replaced.
EnemiesGroup* LevelDesignController::CurrentGroup() {
    if (CurrentPlayerStage < 0 || CurrentPlayerStage >= static_cast<std::int32_t>(Stages.size())) {
        return nullptr;
    }
    return &Stages[static_cast<std::size_t>(CurrentPlayerStage)].EnemiesGroup;
}

const EnemiesGroup* LevelDesignController::CurrentGroup() const {
    // The cast only reuses the lookup above, which changes nothing, and the result becomes const
    // again on return.
    return const_cast<LevelDesignController*>(this)->CurrentGroup();
}

// Zombies still asleep count as alive, because only IsKilled is tested.
int LevelDesignController::AliveCount() const {
    const EnemiesGroup* group = CurrentGroup();
    if (group == nullptr) {
        return 0;
    }
    return static_cast<int>(std::count_if(group->Enemies.begin(), group->Enemies.end(),
                                          [](const auto& handle) { return handle && !handle->IsKilled; }));
}

std::int32_t LevelDesignController::RewardLeft() const {
    const EnemiesGroup* group = CurrentGroup();
    std::int32_t left = 0;
    if (group != nullptr) {
        for (const auto& handle : group->Enemies) {
            if (handle && !handle->IsKilled) {
                left += handle->Reward();
            }
        }
    }
    return left;
}

std::vector<std::size_t> LevelDesignController::GrabAllStageEnemies(
    std::span<EnemyController* const> enemies) {
    // With one stage at most there are no bounds to compare, so end points are not looked at here.
    if (Stages.size() <= 1) {
        Stages.resize(1);
        Stages[0].EnemiesGroup.Enemies = ToHandles(enemies);
        return {0};
    }
    // A shrinking copy: a zombie taken by one stage is out of reach of the later ones. With end
    // points at x = 0, 50 and 100, a zombie at exactly 50 goes to stage 0, and one at -10 fits no
    // range and is left for the last stage.
    std::vector<EnemyController*> working(enemies.begin(), enemies.end());
    std::vector<std::size_t> filled;
    for (std::size_t i = 0; i < Stages.size(); ++i) {
        if (!Stages[i].EndRunPoint) {
            Loom::A::Warning(fmt::format("End run point of {0} stage is null!", i), kSender);
            continue;
        }
        const std::size_t next = NextStageWithEndPoint(i);
        filled.push_back(i);
        if (next == Stages.size()) {
            // The stages after this one (if any) have no end point: they are only logged.
            Stages[i].EnemiesGroup.Enemies = ToHandles(working);
            working.clear();
            continue;
        }
        Stages[i].EnemiesGroup.Enemies =
            TakeBetween(working, Stages[i].EndRunPoint->Position().x, Stages[next].EndRunPoint->Position().x);
    }
    return filled;
}

std::size_t LevelDesignController::NextStageWithEndPoint(std::size_t stage) const {
    for (std::size_t next = stage + 1; next < Stages.size(); ++next) {
        if (Stages[next].EndRunPoint) {
            return next;
        }
    }
    return Stages.size();
}

}  // namespace Tarnwick
