/*
 * Reads the economy tables with the index clamped to the nearest entry, and finds an enemy kind's
 * entry by comparing record addresses. Prices and rewards go through one shared helper that turns
 * them into whole numbers, while enemy damage stays a float. Validate uses the same lookup as the
 * callers to detect kinds listed twice.
 */
#include "data/UpgradesController.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tarnwick {
namespace {

// Clamps first: a float beyond the int32 range would make the conversion undefined.
std::int32_t TruncatedEntry(const std::vector<float>& table, std::int32_t index) {
    // Also protects the clamp below, whose upper bound would be -1 for an empty table.
    if (table.empty()) {
        return 0;
    }
    const auto last = static_cast<std::int32_t>(table.size()) - 1;
    // Held as a double because it represents both int32 limits exactly; a float would round
    // 2147483647 up to 2147483648, which no longer fits.
    const double value = table[static_cast<std::size_t>(std::clamp(index, 0, last))];
    constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    // The fraction is dropped, not rounded: 149.9 gives 149.
    return static_cast<std::int32_t>(std::trunc(std::clamp(value, kLowest, kHighest)));
}

}  // namespace

std::int32_t UpgradesController::GetUpgradeCost(std::int32_t upgradeLevel) const {
    return TruncatedEntry(PlayerDatas.WeaponCost, upgradeLevel);
}

std::int32_t UpgradesController::GetTotalRewardOnLevel(std::int32_t level) const {
    return TruncatedEntry(PlayerDatas.Rewards, level);
}

float UpgradesController::GetDefaultLevelEnemyDamage(std::int32_t displayedLevel) const {
    const std::vector<float>& table = PlayerDatas.DefaultLevelEnemyDamage;
    if (table.empty()) {
        return 0.0f;
    }
    const auto last = static_cast<std::int32_t>(table.size()) - 1;
    // Displayed levels count from 1: with three entries, level 1 reads entry 0, and levels 3 and 9
    // both read entry 2. Level 0 reads entry 0 too.
    return table[static_cast<std::size_t>(std::clamp(displayedLevel - 1, 0, last))];
}

const EnemyData* UpgradesController::GetEnemyDataByType(const EnemyConfigs* enemyConfigs) const {
    // Without this check a null argument would match an entry whose own reference is null.
    if (enemyConfigs == nullptr) {
        return nullptr;
    }
    auto found = std::find_if(EnemyDatas.begin(), EnemyDatas.end(), [enemyConfigs](const EnemyData& data) {
        return data.Enemy.Get() == enemyConfigs;
    });
    // Points into EnemyDatas itself, so the result must not be kept across a change to that
    // vector.
    return found == EnemyDatas.end() ? nullptr : &*found;
}

void UpgradesController::DeclareFields(engine::FieldList<UpgradesController>& fields) {
    fields.Add("PlayerDatas", &UpgradesController::PlayerDatas).Required();
    fields.Add("EnemyDatas", &UpgradesController::EnemyDatas);
    fields.Add("_enemiesParseStrings", &UpgradesController::_enemiesParseStrings);
    fields.Add("_playerParseStrings", &UpgradesController::_playerParseStrings);
}

void UpgradesController::Validate(const engine::JsonReader& source) const {
    const engine::JsonReader list = source.Field("EnemyDatas");
    for (std::size_t i = 0; i < EnemyDatas.size(); ++i) {
        const EnemyConfigs* enemy = EnemyDatas[i].Enemy.Get();
        // The lookup returns the first entry of a kind, so an entry at another address is a
        // repeat. With one kind at 0 and 2, only element 2 gets the warning.
        if (enemy != nullptr && GetEnemyDataByType(enemy) != &EnemyDatas[i]) {
            list.Element(i).Field("Enemy").Warning("enemy kind listed twice: the first entry wins");
        }
    }
}

}  // namespace Tarnwick
