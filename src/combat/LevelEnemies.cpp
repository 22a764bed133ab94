#include "combat/LevelEnemies.h"

#include <nlohmann/json.hpp>

#include "combat/EnemyController.h"
#include "combat/LevelDesignController.h"
#include "core/flow/BetweenStatesData.h"
#include "core/flow/IGlobalFlow.h"
#include "data/CoinsController.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace Tarnwick {

namespace {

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

}  // namespace

LevelEnemies::LevelEnemies(engine::Engine& engine, IGlobalFlow& globalSM, const GameConfigs& gameConfigs,
                           UIRootCanvas* uiRoot, SaveBox& mainSB)
    : _engine(engine),
      _globalSM(globalSM),
      _gameConfigs(gameConfigs),
      _uiRoot(uiRoot),
      _mainSB(mainSB),
      _target(globalSM.StatesData()) {
    RegisterDump();
}

void LevelEnemies::SetUp(BetweenStatesData& data) {
    data.EnemiesOnScene.clear();
    for (EnemyController* zombie : _engine.Scenes().FindObjectsOfType<EnemyController>()) {
        zombie->SetStage(StageOf(data.LevelController.Get(), *zombie));
        zombie->Init(_gameConfigs, _globalSM, _uiRoot, _mainSB, _target);
        data.EnemiesOnScene.emplace_back(zombie);
        zombie->GetNode().SetActive(false);
    }
}

void LevelEnemies::RegisterDump() {
    _enemiesDump = _engine.DumpSections().Register("enemies", [this] {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& handle : _globalSM.StatesData().EnemiesOnScene) {
            if (const EnemyController* zombie = handle.Get()) {
                list.push_back(Describe(*zombie));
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
