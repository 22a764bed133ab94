/*
 * Keeps the player's coin balance in the saved state and moves the coins lying in the level.
 * SpawnInworldCoins splits a reward over scene coins and lists their handles in _createdMoney;
 * Update carries them through the hop, and GrabAllCoins starts a routine that flies them to the
 * collector, credits them and saves. A coin's TMovement decides who moves it: up to 1 Update does,
 * above 1 Update leaves it to the routine. Handles stay listed until Cleanup, so the loops test
 * them before touching a coin.
 */
#include "data/CoinsController.h"

#include <algorithm>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <glm/gtc/quaternion.hpp>

#include "data/GameConfigs.h"
#include "data/ICoinCounters.h"
#include "data/ICoinsCollector.h"
#include "data/InworldMoneyCoin.h"
#include "engine/content/RuntimeContent.h"
#include "engine/platform/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "framework/log/A.h"
#include "persistence/SaveBox.h"
#include "persistence/SaveBoxLoader.h"
#include "persistence/SavedNumber.h"
#include "persistence/SavePoint.h"
#include "sound/GameSound.h"
#include "sound/SoundIds.h"

namespace Tarnwick {

namespace {
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr float kCollectArcScale = 1.5f;
constexpr float kCallbackDelay = 0.5f;
}  // namespace

// The hop's curve, width and height are copied here, while the values of the final flight are read
// from _gameConfigs whenever a collection runs.
CoinsController::CoinsController(SaveBox& mainSB, const GameConfigs& gameConfigs, ICoinCounters& counters,
                                 engine::Component& host, ICoinsCollector& collector)
    : _mainSB(mainSB),
      _gameConfigs(gameConfigs),
      _counters(counters),
      _game(host),
      _collector(collector),
      _jumpingCoinCurve(gameConfigs.MoneyFlyingCurve),
      _maxMoneyFlyingWidth(gameConfigs.MaxMoneyFlyingWidth),
      _maxMoneyFlyingHeight(gameConfigs.MaxMoneyFlyingHeight) {
    _createdMoney.reserve(kInitialCapacity);
    if (engine::Engine* engine = host.GetEngine()) {
        // The callback captures this, so its registration is kept in a member and shares the
        // controller's lifetime.
        _coinsDump = engine->DumpSections().Register("coins", [this] {
            return nlohmann::ordered_json{{"balance", Balance()}, {"onGround", OnGround()}};
        });
    }
}

std::int32_t CoinsController::Balance() const {
    return _mainSB.coins;
}

void CoinsController::AddCoins(std::int32_t amount, CoinsScreen screen) {
    _mainSB.coins = SavedNumber::Add(_mainSB.coins, amount, "coins");
    UpdateUI(screen);
}

bool CoinsController::TryRemoveCoins(std::int32_t amount, CoinsScreen screen) {
    // An exact match is enough: a balance of 5 pays a price of 5 and leaves 0.
    if (_mainSB.coins < amount) {
        return false;
    }
    _mainSB.coins -= amount;
    Save();
    UpdateUI(screen);
    return true;
}

void CoinsController::UpdateUI(CoinsScreen screen) {
    _counters.UpdateCoins(screen, _mainSB.coins);
}

engine::KeyValueStore* CoinsController::Storage() const {
    return _game.GetEngine() != nullptr ? _game.GetEngine()->Storage() : nullptr;
}

void CoinsController::Save() {
    engine::KeyValueStore* storage = Storage();
    // Without an engine or a store only the write is skipped; the balance in memory keeps its
    // change.
    if (storage == nullptr) {
        return;
    }
    SaveBoxLoader::Write(*storage, _mainSB);
}

void CoinsController::SpawnInworldCoins(const glm::vec3& position, std::int32_t amount) {
    if (amount > 0) {
        GameSound::PlayAt(SoundIds::CoinHop, position);
    }
    const std::int32_t max = _gameConfigs.MaxInWorldCoinsAmount;
    std::int32_t per = 1;
    std::int32_t extra = 0;
    std::int32_t count = amount;
    // Too large a reward makes the coins worth more instead of more numerous: 10 with a maximum of
    // 4 gives per 2 and extra 2, so the coins hold 2, 2, 2 and 4. A reward of 3 stays three coins
    // of 1. The test on max avoids a division by zero.
    if (max < amount) {
        per = max > 0 ? amount / max : 0;
        extra = amount - max * per;
        count = max;
    }
    if (count <= 0) {
        return;
    }
    const engine::RuntimeContent* content = _game.GetEngine()->Content();
    const PrefabsContainer* prefabs = _gameConfigs.PrefabsContainer.Get();
    if (content == nullptr || prefabs == nullptr) {
        return;
    }
    engine::Random& random = engine::Random::Shared();
    for (std::int32_t i = 0; i < count; ++i) {
        auto node = content->Instantiate(prefabs->FlyingMoneyPrefab, position, glm::quat(1, 0, 0, 0));
        if (!node) {
            // One failed copy ends the whole drop; coins made before it stay listed and can be
            // collected.
            Loom::A::Error(node.Error(), "[CoinsController]");
            return;
        }
        auto* coin = node->GetComponent<InworldMoneyCoin>();
        if (coin == nullptr) {
            coin = &node->AddComponent<InworldMoneyCoin>();
        }
        coin->MoneyAmount = i + 1 == max ? per + extra : per;
        coin->StartPos = position;
        coin->SpeedRandomization = random.Range(0.8f, 1.2f);
        const glm::vec2 scatter = random.InsideUnitCircle();
        // The circle's y becomes the world's z, so the scatter is horizontal and the height comes
        // from the hop curve alone.
        coin->MovementDirection = glm::vec3(scatter.x, 0.0f, scatter.y);
        coin->TMovement = 0.0f;
        _createdMoney.emplace_back(coin);
    }
}

void CoinsController::Update(float deltaTime) {
    for (const auto& handle : _createdMoney) {
        InworldMoneyCoin* coin = handle.Get();
        if (coin == nullptr || coin->TMovement > 1.0f) {
            continue;
        }
        // At a SpeedRandomization of 1 the hop lasts 1 / 1.4, about 0.71 seconds; the random 0.8
        // to 1.2 spreads that from about 0.89 down to 0.60.
        coin->TMovement += deltaTime * kHopSpeed * coin->SpeedRandomization;
        const float t = coin->TMovement;
        coin->GetNode().SetPosition(coin->StartPos + coin->MovementDirection * _maxMoneyFlyingWidth * t +
                                    kUp * _jumpingCoinCurve.Evaluate(t) * _maxMoneyFlyingHeight);
    }
}

void CoinsController::GrabAllCoins(std::function<void()> callback) {
    const bool anyCoin = std::any_of(_createdMoney.begin(), _createdMoney.end(), [](const auto& coin) { return bool(coin); });
    if (anyCoin) {
        GameSound::Play(SoundIds::CoinsFlyIn);
    }
    _game.StartRoutine(GrabRoutine(std::move(callback)));
}

engine::Routine CoinsController::GrabRoutine(std::function<void()> callback) {
    engine::Random& random = engine::Random::Shared();
    for (const auto& handle : _createdMoney) {
        if (InworldMoneyCoin* coin = handle.Get()) {
            // Any value above 1 makes Update skip the coin, so a hop still in progress cannot
            // fight the flight. The flight then starts from wherever the coin is now.
            coin->TMovement = 2.0f;
            coin->StartPos = coin->GetNode().Position();
            coin->SpeedRandomization = random.Range(0.9f, 1.1f);
        }
    }
    const float duration = _gameConfigs.EndWaveCoindFlyingDuration;
    const engine::Time& time = _game.GetEngine()->GetTime();
    float t = 0.0f;
    while (t <= 1.0f) {
        // A duration of 0 adds 2 at once, which ends the loop after a single pass and avoids
        // dividing by zero.
        t += duration > 0.0f ? time.DeltaTime() / duration : 2.0f;
        // Read again on each pass, so the coins follow a collector that moves during the flight.
        const glm::vec3 target = _collector.CollectorPosition();
        const float along = std::clamp(_gameConfigs.EndWaveCoinsMovementCurve.Evaluate(t), 0.0f, 1.0f);
        const float arc = _gameConfigs.EndWaveCoinsFlyingCurve.Evaluate(t);
        for (const auto& handle : _createdMoney) {
            if (InworldMoneyCoin* coin = handle.Get()) {
                coin->GetNode().SetPosition(glm::mix(coin->StartPos, target, along) +
                                            kUp * arc * coin->SpeedRandomization * kCollectArcScale);
            }
        }
        co_await engine::WaitFrame{};
    }
    {
        // The braces close the save point before the delay below. Crediting comes before Save
        // because AddCoins changes only memory, and the written balance must include these coins.
        const SavePoint save(Storage(), SavePoint::Kind::StageCoins);
        CreditAndDestroyCoins();
        Save();
    }
    co_await engine::WaitSeconds{kCallbackDelay};
    if (callback) {
        callback();
    }
}

void CoinsController::CreditAndDestroyCoins() {
    for (const auto& handle : _createdMoney) {
        if (InworldMoneyCoin* coin = handle.Get()) {
            // Adds to the spendable balance and, separately, to the level's total, which later
            // purchases do not reduce.
            AddCoins(coin->MoneyAmount, CoinsScreen::Shooting);
            _levelCollected = SavedNumber::Add(_levelCollected, coin->MoneyAmount, "the level's coins");
            coin->GetNode().Destroy();
        }
    }
}

// Leaves _levelCollected alone, so the level's total survives a new fight; StartLevel is what
// resets it.
void CoinsController::Cleanup() {
    _createdMoney = {};
    _createdMoney.reserve(kInitialCapacity);
}

// Counts live handles, not the list's size, because collected coins keep their entries until
// Cleanup.
int CoinsController::OnGround() const {
    return static_cast<int>(std::count_if(_createdMoney.begin(), _createdMoney.end(),
                                          [](const auto& coin) { return static_cast<bool>(coin); }));
}

}  // namespace Tarnwick
