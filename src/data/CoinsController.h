#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "data/CoinsScreen.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class Component;
class KeyValueStore;
}

namespace Tarnwick {

class ICoinCounters;
class ICoinsCollector;
class InworldMoneyCoin;
struct GameConfigs;
struct SaveBox;

// The balance (the saved state's coins) and the coins lying in the level: enemies drop their reward
// as a few coins that hop out of the body, and the end of a stage flies all of them to the player,
// who is credited at once. One controller lives for the whole run.
class CoinsController {
public:
    static constexpr float kHopSpeed = 1.4f;

    // `host` runs the collection, so it outlives screen changes (the bootstrap).
    CoinsController(SaveBox& mainSB, const GameConfigs& gameConfigs, ICoinCounters& counters,
                    engine::Component& host, ICoinsCollector& collector);

    std::int32_t Balance() const;
    // Does not write the saved state.
    void AddCoins(std::int32_t amount, CoinsScreen screen);
    // False, changing nothing, when the balance is short; otherwise takes them and stores the
    // progress, which the caller's save point (the purchase) commits.
    bool TryRemoveCoins(std::int32_t amount, CoinsScreen screen);
    void UpdateUI(CoinsScreen screen);
    // Stores the progress for the save point open around the call.
    void Save();

    // The reward as at most MaxInWorldCoinsAmount coins; the last one carries the remainder.
    void SpawnInworldCoins(const glm::vec3& position, std::int32_t amount);
    // Moves hopping coins; every frame after the flow's own step.
    void Update(float deltaTime);
    // Flies every coin to the collector, credits them and saves them as the stage's coins (a save
    // point), and calls back half a second later.
    void GrabAllCoins(std::function<void()> callback);
    // Forgets the coins (those still in the scene stay there): the start of every fight.
    void Cleanup();

    // Coins dropped and not yet collected.
    int OnGround() const;
    // The coins collected from the zombies since the level began (the victory screen counts them up).
    std::int32_t LevelCollected() const { return _levelCollected; }
    // A level begins: nothing collected in it yet.
    void StartLevel() { _levelCollected = 0; }
    const std::vector<engine::Handle<InworldMoneyCoin>>& CreatedMoney() const { return _createdMoney; }

private:
    static constexpr std::size_t kInitialCapacity = 50;

    engine::Routine GrabRoutine(std::function<void()> callback);
    void CreditAndDestroyCoins();
    engine::KeyValueStore* Storage() const;

    std::vector<engine::Handle<InworldMoneyCoin>> _createdMoney;
    std::int32_t _levelCollected = 0;
    engine::Subscription _coinsDump;
    SaveBox& _mainSB;
    const GameConfigs& _gameConfigs;
    ICoinCounters& _counters;
    engine::Component& _game;
    ICoinsCollector& _collector;
    engine::AnimationCurve _jumpingCoinCurve;
    float _maxMoneyFlyingWidth;
    float _maxMoneyFlyingHeight;
};

}  // namespace Tarnwick
