#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "data/EnemiesParseStringData.h"
#include "data/EnemyConfigs.h"
#include "data/EnemyData.h"
#include "data/PlayerData.h"
#include "data/PlayerParseStringData.h"
#include "engine/content/FieldList.h"

namespace Tarnwick {

// The economy: the price of each successive weapon purchase, a per-level reward table and the
// base enemy damage of each level. Stage rewards are multiples of the current price, so earnings
// follow spending, and the enemy damage sets the player's health too.
class UpgradesController {
public:
    PlayerData PlayerDatas;
    std::vector<EnemyData> EnemyDatas;

    UpgradesController() = default;
    explicit UpgradesController(PlayerData playerDatas, std::vector<EnemyData> enemyDatas = {})
        : PlayerDatas(std::move(playerDatas)), EnemyDatas(std::move(enemyDatas)) {}

    // Entry `upgradeLevel` of WeaponCost, truncated toward zero. A count past the table's end pays
    // the last price (prices stop rising rather than the purchase breaking); an empty table is free.
    std::int32_t GetUpgradeCost(std::int32_t upgradeLevel) const;
    // Entry `level` of Rewards, truncated toward zero, clamped the same way.
    std::int32_t GetTotalRewardOnLevel(std::int32_t level) const;
    // DefaultLevelEnemyDamage at min(displayedLevel - 1, count - 1): the one place for the rule by
    // which enemies and the player's health read the table.
    float GetDefaultLevelEnemyDamage(std::int32_t displayedLevel) const;
    // The first entry for that very record (identity, not equal values); nothing when not listed.
    const EnemyData* GetEnemyDataByType(const EnemyConfigs* enemyConfigs) const;

    const std::vector<EnemiesParseStringData>& EnemiesParseStrings() const { return _enemiesParseStrings; }
    const PlayerParseStringData& PlayerParseStrings() const { return _playerParseStrings; }

    static void DeclareFields(engine::FieldList<UpgradesController>& fields);
    void Validate(const engine::JsonReader& source) const;

private:
    std::vector<EnemiesParseStringData> _enemiesParseStrings;
    PlayerParseStringData _playerParseStrings;
};

}  // namespace Tarnwick
