/*
 * Prepares the zombies of a loaded level and reports on them in the state dump. SetUp rebuilds the
 * shared EnemiesOnScene list from the scenes, and the two dump callbacks read that list and the
 * level controller afresh whenever they are called. The position of a zombie in that list matters,
 * since the dump uses it to ask ZombieView for what is seen of it.
 */
#include "combat/LevelEnemies.h"

#include <nlohmann/json.hpp>

#include "combat/EnemyController.h"
#include "combat/LevelDesignController.h"
#include "combat/ZombieView.h"
#include "core/flow/BetweenStatesData.h"
#include "core/flow/IGlobalFlow.h"
#include "data/CoinsController.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace Tarnwick {

namespace {

// Gives the first stage that lists the zombie, or -1 if there is no level controller or no stage
// lists it.
std::int32_t StageOf(const LevelDesignController* level, const EnemyController& zombie) {
    if (level == nullptr) {
        return -1;
    }
    for (std::size_t stage = 0; stage < level->Stages.size(); ++stage) {
        for (const auto& listed : level->Stages[stage].EnemiesGroup.Enemies) {
            if (listed.Get() == &zombie) {
                return static_cast<std::int32_t>(stage);
            }
        }
    }
    return -1;
}

nlohmann::ordered_json Describe(const EnemyController& zombie) {
    const glm::vec3 p = zombie.GetNode().Position();
    return {{"kind", zombie.Kind()},     {"activated", zombie.IsActivated}, {"killed", zombie.IsKilled},
            {"health", zombie.Health()}, {"position", {p.x, p.y, p.z}},     {"stage", zombie.Stage()}};
}

// A point becomes an array of two numbers, and a missing one becomes a JSON null.
nlohmann::ordered_json ScreenPoint(const std::optional<glm::vec2>& point) {
    return point ? nlohmann::ordered_json{point->x, point->y} : nlohmann::ordered_json();
}

// What a player sees of it: where its head and torso show, whether it hits, how far it stands.
void AddSight(nlohmann::ordered_json& entry, const ZombieView::Zombie& seen) {
    // If only the head shows, at (320, 200), the entry is head [320, 200] and torso null; if
    // neither shows, the whole field is null.
    entry["screen"] = seen.head || seen.torso ? nlohmann::ordered_json{{"head", ScreenPoint(seen.head)},
                                                                      {"torso", ScreenPoint(seen.torso)}}
                                              : nlohmann::ordered_json();
    entry["attacking"] = seen.attacking;
    entry["distance"] = seen.distance;
}

}  // namespace

LevelEnemies::LevelEnemies(engine::Engine& engine, IGlobalFlow& globalSM, const GameConfigs& gameConfigs,
                           UIRootCanvas* uiRoot, SaveBox& mainSB)
    : _engine(engine),
      _globalSM(globalSM),
      _gameConfigs(gameConfigs),
      _uiRoot(uiRoot),
      _mainSB(mainSB),
      _target(globalSM.StatesData()) {
    // Done last, when every member the callbacks read has been set.
    RegisterDump();
}

void LevelEnemies::SetUp(BetweenStatesData& data) {
    // Entries from the level before would otherwise stay in the list ahead of the new ones.
    data.EnemiesOnScene.clear();
    for (EnemyController* zombie : _engine.Scenes().FindObjectsOfType<EnemyController>()) {
        // The stage is passed on before Init and before any wave runs, while the groups still list
        // every zombie; ZombieDead later removes the dead from them.
        zombie->SetStage(StageOf(data.LevelController.Get(), *zombie));
        zombie->Init(_gameConfigs, _globalSM, _uiRoot, _mainSB, _target);
        data.EnemiesOnScene.emplace_back(zombie);
        zombie->GetNode().SetActive(false);
    }
}

// Both callbacks capture `this`, so their registrations, held in the two subscription members,
// must not outlast the object.
void LevelEnemies::RegisterDump() {
    _enemiesDump = _engine.DumpSections().Register("enemies", [this] {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        const BetweenStatesData& data = _globalSM.StatesData();
        for (std::size_t i = 0; i < data.EnemiesOnScene.size(); ++i) {
            // Zombies that no longer exist are skipped, but `i` still counts them, so it stays the
            // index in the record and not in the output.
            if (const EnemyController* zombie = data.EnemiesOnScene[i].Get()) {
                nlohmann::ordered_json entry = Describe(*zombie);
                AddSight(entry, ZombieView::Of(data, i));
                list.push_back(std::move(entry));
            }
        }
        return list;
    });
    _waveDump = _engine.DumpSections().Register("wave", [this] {
        const LevelDesignController* level = _globalSM.StatesData().LevelController.Get();
        if (level == nullptr) {
            return nlohmann::ordered_json{{"alive", 0}, {"toWake", 0}, {"rewardLeft", 0}};
        }
        return nlohmann::ordered_json{{"alive", level->AliveCount()},
                                      {"toWake", level->ToWakeCount()},
                                      {"rewardLeft", level->RewardLeft()}};
    });
}

}  // namespace Tarnwick
